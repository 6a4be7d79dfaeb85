/*
 * Tests ControlSite against the probe library. It covers making a control from a registered class
 * name, reading and writing members by name or by dispatch identifier with conversion to the
 * declared type, and the site's own extender properties. It also covers by-reference write-back,
 * synchronous events, drag mode under mouse and touch input, and empty sites for missing classes.
 * Separate suites check that registrations made at the same moment lose no class, that the
 * library's registration and unload entry points work, and how coerce converts values. Each
 * SiteTest starts with the registry variable pointing at PROBE_REGISTRY; tests that build their
 * own registry set the variable themselves.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/automation/ControlSite.h"
#include "platform/automation/Registry.h"
#include "platform/forms/Clock.h"
#include "platform/forms/HeldPress.h"

using namespace automation;

namespace {

class SiteTest : public ::testing::Test {
 protected:
  // Set before each test's site is made, so that creation looks up classes in the probe registry
  // rather than in one a previous test left in the environment.
  void SetUp() override { qputenv("TAVIMO_CONTROL_REGISTRY", PROBE_REGISTRY); }
  QWidget host;
};

TEST_F(SiteTest, CreatesTheControlByClassNameAsChildOfTheHost) {
  // The class is registered as "Probe.Gauge", so the lookup has to ignore case to find it; the
  // third argument becomes the widget's object name.
  ControlSite site(&host, "probe.GAUGE", "Gauge1");  // class names ignore case
  ASSERT_FALSE(site.isEmpty());
  EXPECT_EQ(site.control()->parentWidget(), &host);
  EXPECT_EQ(site.control()->objectName(), "Gauge1");
  const ClassInfo* info = site.classInfo();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->className, "Probe.Gauge");
  EXPECT_EQ(info->classId, "{11111111-2222-3333-4444-555555555555}");
  const MemberInfo* twice = info->find("twice", MemberKind::Method);
  ASSERT_NE(twice, nullptr);
  EXPECT_EQ(twice->dispId, 0x60030010);
  ASSERT_EQ(twice->params.size(), 2);
  EXPECT_TRUE(twice->params[0].byRef);
  EXPECT_FALSE(twice->params[1].byRef);
  // Looking a member up by identifier and kind separates the Let of Level from its Get, which
  // shares the same identifier; the parameter name comes from the "NewLevel" given to the property
  // in the probe library.
  const MemberInfo* let = info->find(0x68030000, MemberKind::PropertyLet);
  ASSERT_NE(let, nullptr);
  EXPECT_EQ(let->params.value(0).name, "NewLevel");
  // A lookup for a property Get by name also finds a public variable, and the member found reports
  // itself as a Variable.
  EXPECT_EQ(info->find("pNote", MemberKind::PropertyGet)->kind, MemberKind::Variable);
  EXPECT_EQ(info->find("Asked", MemberKind::Event)->dispId, 1);
}

TEST_F(SiteTest, PropertiesByNameAndByDispatchIdentifierReportChanges) {
  ControlSite site(&host, "Probe.Gauge");
  QStringList changed;
  site.onPropertyChanged([&](const QString& name) { changed << name; });

  // "12" is converted to the declared Int16 before the probe's setter runs; that setter calls
  // propertyChanged, and each such call reaches the callback once.
  EXPECT_EQ(site.setProperty("Level", Variant("12")), Status::Ok);  // text converts to the type
  EXPECT_EQ(site.getProperty(0x68030000), Variant(int16_t(12)));
  // The double 7.6 is rounded to the Int16 value 8 on the way in.
  EXPECT_EQ(site.setProperty(0x68030000, Variant(7.6)), Status::Ok);
  EXPECT_EQ(site.getProperty("level"), Variant(int16_t(8)));
  EXPECT_EQ(changed, QStringList({"Level", "Level"}));

  // A text that is no number is refused and changes nothing.
  EXPECT_EQ(site.setProperty("Level", Variant("twelve")), Status::TypeMismatch);
  // 70000 is outside the Int16 range, so it is refused rather than clamped, and Level keeps 8.
  EXPECT_EQ(site.setProperty("Level", Variant(70000)), Status::TypeMismatch);
  EXPECT_EQ(site.getProperty("Level").toInt16(), 8);

  // A public variable reads and writes like a property, converted to its type.
  EXPECT_EQ(site.setProperty("pNote", Variant(int16_t(5))), Status::Ok);
  // pNote is declared Text, so the Int16 5 is stored as the text "5" and read back by its
  // identifier.
  EXPECT_EQ(site.getProperty(0x40030001), Variant("5"));

  Status s = Status::Ok;
  site.getProperty("NoSuch", &s);
  EXPECT_EQ(s, Status::UnknownMember);
  // Serial has only a Get in the probe library, so a write finds no settable member.
  EXPECT_EQ(site.setProperty("Serial", Variant(1)), Status::UnknownMember);  // read only
}

TEST_F(SiteTest, ExtenderPropertiesBelongToTheSite) {
  ControlSite site(&host, "Probe.Gauge");
  // Left and Top are kept in twips by the site: 1500 and 300 twips place the widget at pixels
  // (100, 20), which is 15 twips per pixel, while reading Left still gives 1500.
  site.setProperty("Left", Variant(1500));
  site.setProperty("Top", Variant(300.0f));
  EXPECT_EQ(site.control()->pos(), QPoint(100, 20));
  EXPECT_EQ(site.getProperty("Left").toSingle(), 1500);

  // The site's Visible hides the surface and leaves the control's own flag alone.
  EXPECT_EQ(site.setProperty("Visible", Variant(false)), Status::Ok);
  EXPECT_TRUE(site.control()->isHidden());
  // objectProperty reaches the control's own Visible, the probe's ownVisible, which starts false
  // and is untouched by the site's Visible.
  EXPECT_FALSE(site.objectProperty("Visible").toBool());
  EXPECT_EQ(site.setObjectProperty("Visible", Variant(true)), Status::Ok);
  // By identifier, Visible is the control's own member, now true; by name it is the site's
  // extender, still false.
  EXPECT_TRUE(site.getProperty(0x68030001).toBool());
  EXPECT_FALSE(site.getProperty("Visible").toBool());
  site.setVisible(true);
  EXPECT_FALSE(site.control()->isHidden());

  // A control sets its own height and the site follows.
  EXPECT_EQ(site.getProperty("Width").toSingle(), 1500);
  // The probe sets its size to 1500 by 600 twips in its constructor; Grow then sets 2400 twips
  // itself, and the site's Height follows, which is 160 pixels at 15 twips per pixel.
  EXPECT_EQ(site.height(), 600);
  site.call("Grow", Args{Variant(2400)});
  EXPECT_EQ(site.getProperty("Height").toSingle(), 2400);
  EXPECT_EQ(site.control()->height(), 160);
}

TEST_F(SiteTest, MethodsWriteBackOnlyByReferenceArguments) {
  ControlSite site(&host, "Probe.Gauge");
  Args args{Variant("21"), Variant("mine")};
  Status s = Status::Failed;
  // "21" is converted to Int16 21 and doubled to 42 by the probe; the returned 1 is the method's
  // own result, separate from the written-back argument.
  EXPECT_EQ(site.call("Twice", args, &s), Variant(int16_t(1)));
  EXPECT_EQ(s, Status::Ok);
  EXPECT_EQ(args[0], Variant(int16_t(42)));  // written back, in the declared type
  // The probe wrote "spoilt" into Label, but Label is by value, so the caller's argument keeps
  // "mine".
  EXPECT_EQ(args[1], Variant("mine"));       // the control spoilt its own copy only

  Args viaId{Variant(int16_t(3)), Variant("x")};
  site.call(0x60030010, viaId);
  EXPECT_EQ(viaId[0].toInt16(), 6);

  struct Case {
    const char16_t* method;
    Args args;
    Status expected;
  } cases[] = {
      {u"Twice", {Variant(1)}, Status::WrongArgumentCount},
      {u"Twice", {Variant("many"), Variant("x")}, Status::TypeMismatch},
      {u"Vanish", {}, Status::UnknownMember},
      {u"Refuse", {}, Status::Failed},
  };
  // Each case is one way a call can fail: one argument for two parameters, a text that does not
  // convert to Int16, a name the class does not have, and a method that throws CallError with
  // Failed.
  for (const Case& c : cases) {
    Status got = Status::Ok;
    site.call(QString::fromUtf16(c.method), c.args, &got);
    EXPECT_EQ(got, c.expected) << QString::fromUtf16(c.method).toStdString();
  }
}

TEST_F(SiteTest, EventsRunTheHandlerSynchronouslyAndReentrantly) {
  ControlSite site(&host, "Probe.Gauge");
  QStringList order;
  // The handler runs inside call("Ask"), before the call returns. It writes Level back into the
  // same control, and it changes both arguments so that the test can show that only the
  // by-reference Answer reaches the probe, which returns ev[1].
  ASSERT_TRUE(site.bindEvent("asked", [&](Args& a) {
    order << "handler:" + a[0].toString();
    // Back into the control from inside its own event.
    site.setProperty("Level", Variant(int16_t(9)));
    a[1] = Variant("yes");      // by reference: reaches the control
    a[0] = Variant("changed");  // by value: does not
  }));
  const Variant answer = site.call("Ask", Args{Variant("ready?")});
  order << "returned";
  EXPECT_EQ(answer, Variant("yes"));
  EXPECT_EQ(order, QStringList({"handler:ready?", "returned"}));
  EXPECT_EQ(site.getProperty("Level").toInt16(), 9);

  // An event name the class does not declare cannot be bound.
  EXPECT_FALSE(site.bindEvent("Exploded", [](Args&) {}));
  ASSERT_TRUE(site.bindEvent("Asked", nullptr));  // unbound: the raise does nothing
  // With the handler removed, the probe's ev[1] stays the empty Variant it started as, so Ask
  // returns empty.
  EXPECT_TRUE(site.call("Ask", Args{Variant("again?")}).isEmpty());
}

// The probe's serial is ++module->created. With a made first and b second, b's Serial is one more
// than a's, and Shared reads the count of 2 that both instances see.
TEST_F(SiteTest, InstancesKeepTheirOwnStateAndShareTheLibrarysState) {
  ControlSite a(&host, "Probe.Gauge");
  ControlSite b(&host, "Probe.Gauge");
  a.setProperty("Level", Variant(1));
  b.setProperty("Level", Variant(2));
  EXPECT_EQ(a.getProperty("Level").toInt16(), 1);
  EXPECT_EQ(b.getProperty("Level").toInt16(), 2);
  EXPECT_EQ(b.getProperty("Serial").toInt16(), a.getProperty("Serial").toInt16() + 1);
  EXPECT_EQ(a.getProperty("Shared"), b.getProperty("Shared"));
  EXPECT_EQ(a.getProperty("Shared").toInt16(), b.getProperty("Serial").toInt16());
}

// In drag mode 1 the site takes the mouse press itself, so the probe's mousePressEvent does not
// run and Presses stays at 1 until setDragMode(0).
TEST_F(SiteTest, DragModeOneDragsTheControlInsteadOfPressingIt) {
  ControlSite keyboard(&host, "Probe.Gauge", "Keyboard1");
  QWidget* surface = keyboard.control();
  auto press = [&] {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), surface->mapToGlobal(QPointF(5, 5)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &e);
  };
  press();
  EXPECT_EQ(keyboard.getProperty("Presses").toInt16(), 1);
  keyboard.setProperty("DragMode", Variant(1));
  EXPECT_EQ(keyboard.getProperty("DragMode").toInt16(), 1);
  press();
  EXPECT_EQ(keyboard.getProperty("Presses").toInt16(), 1);
  keyboard.setDragMode(0);
  press();
  EXPECT_EQ(keyboard.getProperty("Presses").toInt16(), 2);

  // The drop target hears DragOver and DragDrop with the source and twips.
  ControlSite target(&host, "Probe.Gauge", "Target1");
  QStringList heard;
  auto record = [&](const char* what) {
    return [&heard, what](Args& a) {
      QStringList texts;
      for (const Variant& v : a) texts << v.toString();
      heard << QString::fromUtf8(what) + "(" + texts.join(",") + ")";
    };
  };
  ASSERT_TRUE(target.bindEvent("DragOver", record("DragOver")));
  ASSERT_TRUE(target.bindEvent("DragDrop", record("DragDrop")));
  QMimeData data;
  // The drag data carries the source site's address in hexadecimal under dragFormat, and dragged()
  // turns it back into the site.
  data.setData(ControlSite::dragFormat(), QByteArray::number(quintptr(&keyboard), 16));
  EXPECT_EQ(ControlSite::dragged(&data), &keyboard);
  QDragEnterEvent enter(QPoint(10, 4), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target.control(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(20, 6), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target.control(), &drop);
  // The enter at pixel (10, 4) raises DragOver as 150, 60 twips with the source's name and a final
  // 0; the drop at (20, 6) raises DragDrop as 300, 90.
  EXPECT_EQ(heard, QStringList({"DragOver(Keyboard1,150,60,0)", "DragDrop(Keyboard1,300,90)"}));
}

// A touch panel has no right button and gives every press as the left one:
// in drag mode a press drags once it moves, and one held still gives the part
// pressed the right click (which ends the mode on the list keyboard); a tap
// moves nothing; what follows a held press is not the control's.
TEST_F(SiteTest, InDragModeAPressDragsOnceItMovesAndHeldStillIsTheRightClick) {
  ControlSite keyboard(&host, "Probe.Gauge", "Keyboard1");
  QWidget* surface = keyboard.control();
  QStringList heard;
  ASSERT_TRUE(keyboard.bindEvent("DragOver", [&](Args& a) {
    QStringList texts;
    for (const Variant& v : a) texts << v.toString();
    heard << "DragOver(" + texts.join(",") + ")";
  }));
  // Press and move events hold the left button; a move names no button of its own, and a release
  // holds none, as a touch panel reports them.
  auto send = [&](QEvent::Type type, QPointF at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, surface->mapToGlobal(at),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(surface, &e);
  };
  keyboard.setDragMode(1);
  send(QEvent::MouseButtonPress, {5, 5});
  // A move of exactly the slop distance still counts as still, so neither this tap nor the time
  // that passes after its release gives a drag or a press.
  send(QEvent::MouseMove, {5 + forms::kHeldPressSlopPixels, 5});  // a finger is never quite still
  send(QEvent::MouseButtonRelease, {13, 5});
  forms::clock::advance(2 * forms::kHeldKeyMs);
  EXPECT_TRUE(heard.isEmpty());
  EXPECT_EQ(keyboard.getProperty("Presses").toInt16(), 0);
  // Moved: the drag begins over the control where it was grabbed.
  send(QEvent::MouseButtonPress, {10, 4});
  send(QEvent::MouseMove, {30, 4});
  // The DragOver is raised at the grab point (10, 4), that is 150, 60 twips, not at the point (30,
  // 4) the finger moved to.
  EXPECT_EQ(heard, QStringList{"DragOver(Keyboard1,150,60,0)"});
  send(QEvent::MouseButtonRelease, {30, 4});
  EXPECT_EQ(keyboard.getProperty("Presses").toInt16(), 0);
  // Held still: the right click where it was pressed; no drag, and the rest
  // of the press is not the control's.
  heard.clear();
  send(QEvent::MouseButtonPress, {10, 4});
  forms::clock::advance(forms::kHeldPressMs);
  // After kHeldPressMs the press has not yet become the right click, which arrives only once
  // kHeldKeyMs has passed in all.
  EXPECT_EQ(keyboard.getProperty("Presses").toInt16(), 0);  // a finger that rests before it drags
  forms::clock::advance(forms::kHeldKeyMs - forms::kHeldPressMs);
  EXPECT_EQ(keyboard.getProperty("Presses").toInt16(), 1);
  keyboard.setDragMode(0);  // the control ended the mode
  send(QEvent::MouseMove, {30, 4});
  send(QEvent::MouseButtonRelease, {30, 4});
  // The move and release that end the held press go nowhere: no drag begins, even though drag mode
  // is now off.
  EXPECT_TRUE(heard.isEmpty());
  send(QEvent::MouseButtonPress, {10, 4});  // out of the mode: presses reach the control
  EXPECT_EQ(keyboard.getProperty("Presses").toInt16(), 2);
}

TEST_F(SiteTest, MissingClassOrLibraryGivesAnEmptySiteThatSaysSoOnce) {
  QTemporaryDir dir;
  const QString registry = dir.filePath("reg.ini");
  ASSERT_TRUE(
      writeRegistrations(registry, {{"Gone.Control", "{0}", "{1}", "{2}", dir.filePath("libGone.so")}}));
  qputenv("TAVIMO_CONTROL_REGISTRY", registry.toLocal8Bit());

  for (const char* cls : {"Gone.Control", "Never.Registered"}) {
    ::testing::internal::CaptureStderr();
    {
      ControlSite site(&host, cls, "Missing1");
      EXPECT_TRUE(site.isEmpty());
      Status s = Status::Ok;
      EXPECT_TRUE(site.getProperty("Level", &s).isEmpty());
      EXPECT_EQ(s, Status::EmptySite);
      EXPECT_EQ(site.setProperty("Level", Variant(1)), Status::EmptySite);
      Args args{Variant(1), Variant(2)};
      site.call("Twice", args);
      EXPECT_EQ(args[0], Variant(1));
      EXPECT_FALSE(site.bindEvent("Asked", [](Args&) {}));
      // The extender properties are kept by the site, so Left and Visible still work; Height reads
      // 0 because there is no control to set a default size.
      site.setProperty("Left", Variant(150));  // the extender still keeps its values
      site.setVisible(false);
      EXPECT_EQ(site.left(), 150);
      EXPECT_EQ(site.height(), 0);
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(err, ::testing::HasSubstr("Missing1"));
    EXPECT_THAT(err, ::testing::HasSubstr(cls));
    // Many calls on the empty site, yet exactly one line on stderr, naming both the site and the
    // class.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

// A parallel build registers each library as it links: registrations that
// several processes make at the same moment keep every class.
TEST(Registration, RegistrationsAtOnceKeepEveryClass) {
  QTemporaryDir dir;
  constexpr int kWriters = 16;
  for (int round = 0; round < 5; ++round) {
    const QString registry = dir.filePath(QStringLiteral("reg%1.ini").arg(round));
    std::vector<pid_t> writers;
    for (int w = 0; w < kWriters; ++w) {
      // Each child writes one class to the same file and leaves through _exit, so it never runs
      // the parent's test framework or exit handlers. A fresh file each round gives five chances
      // for a lost write to show.
      const pid_t pid = fork();
      if (pid == 0) {
        const QString name = QStringLiteral("Writer%1.Control").arg(w);
        _exit(writeRegistrations(registry, {{name, "{0}", "{1}", "{2}", "/lib" + name}}) ? 0 : 1);
      }
      ASSERT_GT(pid, 0);
      writers.push_back(pid);
    }
    for (pid_t pid : writers) {
      int status = 0;
      ASSERT_EQ(waitpid(pid, &status, 0), pid);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Sixteen groups means that no writer's class was dropped by another writer's save.
    EXPECT_EQ(QSettings(registry, QSettings::IniFormat).childGroups().size(), kWriters) << "round " << round;
  }
}

TEST(Registration, EntryPointsWriteAndRemoveTheLibrarysClasses) {
  QTemporaryDir dir;
  const QString registry = dir.filePath("reg.ini");
  qputenv("TAVIMO_CONTROL_REGISTRY", registry.toLocal8Bit());
  QString why;
  // false registers the library's classes; the later call with true removes them. why holds the
  // reason if the run fails.
  ASSERT_EQ(runRegistration(PROBE_LIBRARY, false, &why), 0) << why.toStdString();
  auto reg = findRegistration(registry, "Probe.Gauge");
  ASSERT_TRUE(reg.has_value());
  EXPECT_EQ(reg->classId, "{11111111-2222-3333-4444-555555555555}");
  EXPECT_EQ(reg->eventInterfaceId, "{11111111-2222-3333-4444-555555555557}");
  EXPECT_EQ(reg->library, QFileInfo(PROBE_LIBRARY).absoluteFilePath());

  // Nothing alive: the library could be unloaded; a live control holds it.
  void* handle = dlopen(PROBE_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(handle, nullptr);
  auto canUnload = reinterpret_cast<int (*)()>(dlsym(handle, "TavimoCanUnloadNow"));
  ASSERT_NE(canUnload, nullptr);
  {
    QWidget host;
    ControlSite site(&host, "Probe.Gauge");
    ASSERT_FALSE(site.isEmpty());
    // While a site holds a live Probe the library reports 0, that it cannot be unloaded, and it
    // reports 1 once the site is gone.
    EXPECT_EQ(canUnload(), 0);
  }
  EXPECT_EQ(canUnload(), 1);
  dlclose(handle);

  ASSERT_EQ(runRegistration(PROBE_LIBRARY, true, &why), 0) << why.toStdString();
  EXPECT_FALSE(findRegistration(registry, "Probe.Gauge").has_value());
  // A library file that does not exist gives a nonzero result.
  EXPECT_NE(runRegistration(dir.filePath("nothing.so"), false, &why), 0);
}

TEST(Coercion, ConvertsToTheDeclaredType) {
  struct Case {
    Variant in;
    ValueType type;
    Status status;
    Variant out;
  } cases[] = {
      {Variant("12"), ValueType::Single, Status::Ok, Variant(12.0f)},
      {Variant(" 2.5 "), ValueType::Int16, Status::Ok, Variant(int16_t(2))},  // half to even
      {Variant("True"), ValueType::Int16, Status::Ok, Variant(int16_t(-1))},
      {Variant("&H10"), ValueType::Int32, Status::Ok, Variant::fromLong(16)},
      {Variant("12abc"), ValueType::Single, Status::TypeMismatch, Variant()},
      {Variant(), ValueType::Int16, Status::Ok, Variant(int16_t(0))},
      {Variant(int16_t(-1)), ValueType::Boolean, Status::Ok, Variant(true)},
      {Variant(3), ValueType::Text, Status::Ok, Variant("3")},
      {Variant(true), ValueType::Any, Status::Ok, Variant(true)},
  };
  for (const Case& c : cases) {
    Variant out;
    EXPECT_EQ(coerce(c.in, c.type, out), c.status) << c.in.toString().toStdString();
    EXPECT_EQ(out, c.out) << c.in.toString().toStdString();
  }
}

}  // namespace
