#pragma once
// Both workers of an operator whose pixel function needs a value prepared once per band (a
// normalised target colour, a converted chosen colour, constants of a curve).

#include "engine/operators/colour/MP_ColourDriverSupport.h"

#include <cstdint>

namespace colourdrv {

template <class Band>
struct BandPixel {
    using Prepare = Band (*)(const MP_ColourJob&);
    using Pixel = void (*)(const MP_ColourJob&, const Band&, const std::uint16_t*, float*);
};

template <class Band, typename BandPixel<Band>::Prepare Prepare, typename BandPixel<Band>::Pixel Pixel>
void taskBandFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const Band band = Prepare(j);
    fastUnitRows(tp, j, [&](const std::uint16_t* s, float* r) { Pixel(j, band, s, r); });
}

template <class Band, typename BandPixel<Band>::Prepare Prepare, typename BandPixel<Band>::Pixel Pixel>
void taskBandFull(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const Band band = Prepare(j);
    fullUnitRows(tp, j, [&](const std::uint16_t* s, float* r) { Pixel(j, band, s, r); });
}

// The worker for the path the job needs.
template <class Band, typename BandPixel<Band>::Prepare Prepare, typename BandPixel<Band>::Pixel Pixel>
MP_TaskFunc bandTask(bool full)
{
    return full ? taskBandFull<Band, Prepare, Pixel> : taskBandFast<Band, Prepare, Pixel>;
}

} // namespace colourdrv
