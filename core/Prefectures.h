// The 47 prefecture names in the order of their JIS codes (element k has code k + 1).
#pragma once

// Fills PrefNames(0) to PrefNames(46); elements 47 to 50 stay empty.
void SetPrefectureNames();
