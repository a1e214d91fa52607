#pragma once
// The series alignment with the settings of the RAW development window's "Ausrichtung" group.

class CExposure;
class CExposureSeries;

// Aligns with the given methods; radius, quality, border crop, interpolation shape and several
// passes come from the RAW development window (its defaults without one). single: only that
// exposure, or none.
void AlignWithRawSettings(CExposureSeries &series, bool shift, bool rotate, bool zoom, bool detail, bool microDetail,
                          CExposure *single);
