// The windowing layer in one include: windows, controls, drawing surfaces,
// dialogs, menus, timers, the printer and waiting on the event queue.
#pragma once

#include "platform/forms/Canvas.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Control.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Events.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Printer.h"
#include "platform/forms/ThreeD.h"
#include "platform/forms/Timer.h"
#include "platform/forms/Units.h"
