#pragma once
// Moments along a long road of work (opening a picture: decode, conversion, previews, first
// render), for the benchmarks that show where the time goes. Off unless started; a mark then costs
// one clock read. Marks come from the GUI thread.

#include <vector>

struct SStepTime {
    const char *name; // a literal: the step that ended at this mark
    double ms;        // since the previous mark (or the start)
};

// Forgets earlier marks and starts noting them.
void MP_StepTimesStart();
// The step that ends now; nothing when not started.
void MP_StepTimesMark(const char *name);
// The marks since the start, in order; stops noting them.
std::vector<SStepTime> MP_StepTimesTake();
