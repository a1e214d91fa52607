#pragma once
// The job block shared by the geometry, smoothing, contrast, artistic, style and structure
// operator files. Each file keeps its own static instance; a driver of one file may hand its
// block to a row worker of another, so a field means the same thing in every file. Later
// families append their fields.

#include "engine/core/MP_Params.h"
#include "engine/core/MP_TaskPool.h"

#include <cstdint>

namespace MP_Operators {

struct MP_JobBlock {
    std::int32_t width;
    std::int32_t height;
    float distortion;
    float smoothing;
    float angle_offset;
    float twist;
    float zoom;
    float pivot_x;
    float pivot_y;
    float lens_strength;
    float lens_setting;
    float light_x, light_y;
    float wave_freq_x, wave_freq_y;
    float wave_amp_x, wave_amp_y;
    float size;
    float shift_r, shift_g, shift_b;
    float strength;
    float refraction;
    float opacity;
    float amount_y, amount_x;
    float stretch_x, stretch_y;
    std::int32_t aux_width, aux_height;
    std::int32_t blend_type;
    MP_Params* params;
    const std::uint16_t* src;
    std::uint16_t* dst;
    const std::uint16_t* aux;
    // Per-band random states of a pass (Dissolve): copies of the engine's indexed streams.
    std::uint32_t band_seeds[16];
    // Smoothing and contrast operators.
    float amount;
    float neighbour_weight;
    std::int32_t radius;
    float sigma;
    float gauss_share;
    const float* weight_grid;      // centre element of a 41 x 41 grid (row stride 41)
    const std::uint16_t* lum_plane;
    float level_falloff;
    std::int32_t level_count;
    std::uint16_t* strength_plane;
    // Painting and drawing (engine/operators/artistic/MP_Painting*): kernel reach and loop
    // step, the exponents and shape values of the drawing, the line colour, the light-drawing
    // terms and the planes the passes read or write (src and dst above are source and output).
    std::int32_t paint_radius;
    std::int32_t paint_step;
    float paint_exponent;     // difference power e (pencil, comic)
    float paint_hardness;     // hardness power h (pencil)
    float paint_fold;         // fold frequency b (comic)
    float paint_levels;       // brightness step q (comic)
    float paint_line[3];      // line colour (comic)
    float paint_threshold;    // edge threshold k (light drawing)
    float paint_weight;       // accumulation weight w_j (light drawing)
    float paint_saturation;   // d (light drawing)
    float paint_gain;         // c (light drawing)
    float paint_source;       // e, the source share (light drawing)
    std::uint16_t* paint_grey;   // Grey16 luminance plane
    std::uint16_t* paint_light;  // RGB16 light image (light drawing)
    // Soft contrast family: the half-luminance plane (signed 16-bit, 0..32767) of the soft
    // operators.
    std::int16_t* grey_plane;
    float edge_left, edge_right, edge_top, edge_bottom;  // border light: plane values of the frame
    float lut_exponent;                                  // luminance contrast: brightness curve
    // Gaussian smoothing and aura: the blurred RGB16 copy of the source.
    const std::uint16_t* blurred;
    // Circular-kernel smoothing, veiling glare and local contrast (radius and lum_plane above;
    // amount is the glare or contrast strength).
    std::int32_t loop_step;           // step between sampled kernel rows and columns
    float radial_scale;               // 65535 / (2 r²)
    float smooth_exponent;            // exponent of MP_SignedPowTable
    float strength_r, strength_g, strength_b;  // per-channel mix
    const std::uint16_t* mask_plane;  // Grey16 detail mask
    // Light tuner, photo reflector, soft relief and the gradient planes (light_x, light_y above).
    float pow_exponent;   // exponent of the power tables
    float light_z;
    float line_r, line_g, line_b;  // reflector colour, scaled by its strongest channel
    float* float_plane;            // float luminance 0..1 per pixel
    std::int16_t* half_lum_plane;  // soft relief: half the 14-bit luminance, 0..32767
    const std::uint16_t* effect_image;  // gradient sharpening and softening: the local contrast
    // Artistic file I: under water, fractal, kaleidoscope, posterize and the region workers
    // (angle_offset, twist, zoom, line_r/g/b, strength above).
    float depth;                 // under water: depth slider 0..1
    float complex_x, complex_y;  // fractal: window centre in the complex plane
    float colour_offset;         // fractal: colour phase 0..2
    std::int32_t iterations;     // fractal: iteration limit
    float centre_x, centre_y;    // kaleidoscope: centre in pixels
    float level_step;            // posterize: width of one luminance level
    const std::int32_t* label_plane;  // region label per pixel
    // Kirlian glow, fire, smoke, soft and fluid Kirlian (engine/operators/artistic/MP_Kirlian*):
    // src is image A, dst image B, float_plane the luminance plane (later Fire's glow or
    // Smoke's density plane), radius the edge window, opacity and blend_type the layer row.
    float glow_colour[3];     // streak and flame colour (Smoke: the raw smoke colour)
    float decay;              // intensity factor per step
    float start_intensity;    // intensity of the first deposit
    float steering;           // pull of the edge field (Fire: cohesion; Soft, Fluid: cohesion t)
    float base_factor;        // share of the smoothed picture (Fire: the output pass factor)
    float direction_scale;    // streak step per unit slope (Fire, Smoke: the wind)
    float turbulence;         // pull of the noise field
    std::int32_t step_limit;  // longest streak in steps
    std::int32_t path_length; // Soft, Fluid: samples of a path
    const std::uint16_t* edge_image;  // the (blurred) edge field
    const std::int16_t* noise_field;  // x, y noise per pixel
    const std::uint16_t* smoothed;    // Kirlian's smoothed picture
    float* glow_plane;                // three floats per pixel (Soft, Fluid: the average plane)
    const float* flow_field;          // Smoke: four floats per pixel
    const float* slope_plane;         // Fluid: horizontal and vertical increment per pixel
    std::int64_t* deposit_plane;      // trace passes: fixed-point sums, later the glow plane's floats
    // Abstract painting, cubes, ornament, warp rays and photo mosaics (engine/operators/artistic/
    // MP_Artistic*): the warp centre is pivot_x, pivot_y; the ornament tint is line_r, g, b.
    float mix;                        // Pointilize: weight of a pixel's own colour
    float spread;                     // Ornament
    float wave_x1, wave_y1, wave_x2, wave_y2, wave_x3, wave_y3;
    float rays;
    float wave_scale;
    float ray_length;                 // Warp
    float glow;
    std::int32_t tile_width, tile_height, tile_stride, library_size;  // mosaics
    const std::uint16_t* brightness_plane;
    const float* pull_table;
    const float* radius_table;
    std::uint16_t* ornament_plane;
    // Photo styles (src, dst, aux as the processed image, opacity, blend_type above) and the
    // composite operators' workers.
    float style_intensity;         // I of the Indian Summer hue pass
    float style_value_shift;       // its value offset, -0.2..0.2
    float style_saturation_shift;  // its saturation offset, -0.2..0.2
    float pastell_strength;        // a of the Pastell tone pass
    std::int32_t* histogram_block; // 8 x 65,536 channel counts, one histogram per band
    std::uint16_t* grey16_plane;   // Grey16 grey plane of the luminance flattening
    float flatten_exponent;        // x of the luminance flattening mix
    // Light effects I (rain, snow, time of day, lightning, starry sky, moon): src, dst and aux
    // above are the source or base, the output and the effect image.
    float light_density;                 // rain density d
    float light_slope;                   // rain slope k, columns per row
    std::int32_t light_count;            // rain drops N, snow flakes per layer n
    const std::uint16_t* light_atlas;    // snow atlas (16-bit RGB), row stride light_atlas_width
    std::int32_t light_atlas_width;
    float* rain_x;                       // the four rain arrays
    float* rain_weight;
    float* rain_length;
    std::int32_t* rain_class;
    std::int32_t* snow_flakes;           // 12 ints per flake
    float light_rgb[3];                  // daytime light, moon tint, lightning colour
    float light_gamma;                   // daytime tone exponent g
    float light_exponent;                // daytime pre-curve e, sky exponent
    float* light_plane;                  // lightning light buffer, 3 floats per pixel
    float light_factor;                  // lightning add factor
    std::uint16_t* light_layer;          // star picture, moon layer
    float sky_dir[3];                    // normalised sky colour
    float horizon;                       // star horizon row (float)
    const float* light_table;            // daytime pre-curve, sky power table
    const std::int32_t* light_itable0;   // daytime tone curve P
    const std::int32_t* light_itable1;   // daytime mask Q
    const std::uint8_t* moon_texture;    // packed 8-bit RGB
    std::int32_t moon_tex_w, moon_tex_h;
    std::int32_t moon_cx, moon_cy;
    std::int32_t moon_extent;            // K of the pass
    float moon_radius;                   // R or Rg of the pass
    float moon_light[3];                 // light vector Lv
    float moon_glow;                     // glow strength
    float moon_phase;                    // phase factor of the glow
    float light_intensity;               // moon intensity I
    std::int32_t light_panorama;
    // Artistic file IV: pop-art and psychedelic hue rotation, overlays, frame, local black and
    // white, solarisation (radius, loop_step, lum_plane, line_r/g/b, strength above).
    float hue_shift;            // hue rotation in turns
    float sat_shift;            // added to the saturation
    float colour_spread;        // hue spread between tiles or over the luminance
    std::int32_t tile_count;    // pop-art: tiles per side
    float texture_zoom;         // flags: texture repeats over the picture
    std::int32_t texture_width, texture_height;
    const std::uint8_t* texture;  // packed 8-bit RGB of a texture slot
    float corner_exponent;      // frame: q
    float border_width;         // frame: b
    float white_quantile;       // local black and white: f
    float solarize_scale;       // solarisation: a
    // Light effects II: fog (texture, texture_width/height: the fog picture; line_r/g/b: the
    // fog colour; strength: the density).
    float fog_line[4];          // x1, y1, dx, dy in image fractions
    float fog_length2;          // dx² + dy², 0.001 when not positive
    float fog_band;             // w
    float fog_structure;        // σ
    // Lens glow (light_x, light_y: the light source in pixels; light_rgb: a × n).
    float glow_radius;          // r in pixels
    float glow_exponent;        // superellipse exponent q
    float glow_rays;            // N
    float glow_ray_strength;    // s
    // Reflection (strength: a; zoom: k; refraction: b; horizon: Hy; dst: the scratch copy).
    float reflection_time;      // video time τ of the wave
    // Rainbow (centre_x, centre_y: the centre in pixels; strength: the intensity).
    float rainbow_inner2, rainbow_outer2;  // Ri², Ro²
    float rainbow_width;                   // band half-width w
    float rainbow_left, rainbow_right;     // cuts lc, rc
    // Lens flare (light_x, light_y: the light source in pixels; light_rgb: the tint times D;
    // size: the size scale).
    float flare_exponent;       // shape exponent p
    float flare_rays;           // ray count n
    float flare_ray_strength;   // P
    // Polar light (light_rgb: the colour; src: the base copy, aux: the effect, dst: the output).
    float polar_line[4];        // X1, Y1, X2, Y2 in pixels
    float polar_steps;          // S
    float polar_intensity;      // I
    float polar_fluctuation;    // F
    float polar_height;         // the height fraction
    float polar_freq[9];        // f1..f9
    // Structure overlays (engine/operators/texture/MP_Structure*): src, dst (the output), opacity,
    // blend_type, texture, texture_width and texture_height above are the frame's fields.
    float struct_strength;       // I (film frame), a (projection), d (vignette)
    float struct_shape;          // c (projection), e (vignette)
    float struct_mirror;         // q (projection)
    float struct_pos_x, struct_pos_y;  // vignette position, stone tiling offset
    float struct_scale;          // materials: tiling factor A
    float struct_emboss;         // materials: emboss g (metal e)
    float struct_shift;          // materials: displacement in pixels
    float struct_tint[3];        // paper: tint over its strongest channel
    float struct_light_x, struct_light_y;  // metal: light direction
    const std::uint16_t* struct_texture16;  // stone, toned structure: the turned 16-bit picture
    float struct_window;         // toned structure: window Z (hue_shift, sat_shift above: H, S)
    float struct_shadow, struct_highlight;  // toned structure: Ls, Lh
    // Double exposure, dust and light structures (struct_strength: I; hue_shift, sat_shift: H, S;
    // struct_pos_x, struct_pos_y: the "Position"; struct_texture16: the dust or light picture).
    float struct_contrast;              // double exposure: k
    float dust_size;                    // z
    float dust_strength;                // m, -1 light .. +1 dark
    std::int32_t dust_count;            // N
    const std::int32_t* dust_x;         // particle columns
    const std::int32_t* dust_y;         // particle rows
    const std::int32_t* dust_marks;     // 128 row marks per sprite
    // Light structures, spot, firework and exposure fault (engine/operators/texture/MP_Light*):
    // struct_texture16 is the turned texture copy (spot: the canvas), hue_shift and sat_shift the
    // overlay's recolouring, dst the working image.
    std::int32_t light_box[4];        // placement box x0, x1, y0, y1, truncated, not clamped
    std::int32_t light_cols[2];       // x0 and x1 clamped to 0..width
    float light_exp1, light_exp2;     // power exponents e1, e2 (light window)
    float light_a;                    // light strength of the current pass
    std::uint16_t* light_overlay;     // RGB16 overlay plane
    float spot_colour[3];             // spot tint 0..1
    float spot_exponent;              // spot curve exponent
    const std::uint16_t* firework_field;  // three words per texel, words 0 and 1 the jitter
    // Micro structure: the seven pictures (base, red .. magenta), strength R, weights, scale sigma.
    const std::uint8_t* micro_pictures[7];
    float micro_strength;
    float micro_weights[7];
    float micro_sigma;
    // Chromatic aberration correction: grey plane, radius r, strength k (dst: the output image).
    const std::uint16_t* ca_grey;
    std::int32_t ca_radius;
    float ca_strength;
    // Lens operators (engine/operators/texture/MP_Lens*): src, dst (the scratch image or the
    // destination), blend_type and opacity above; positions are fractions unless named pixels.
    float lens_amount;            // vignette s, centre light c, tilt colour growth, glow g, strength f
    float lens_border;            // centre light b; tilt colour luminance keeping k
    float lens_weight;            // vignette w
    float lens_floor;             // vignette A
    float lens_kx, lens_ky;       // aspect scaling
    float lens_cx, lens_cy;       // centre (chromatic zoom: in pixels)
    float lens_tint[3];           // tint colour
    std::int32_t lens_tinted;     // the tint is not grey
    float lens_line[4];           // x1, y1, dx, dy of the drawn line
    float lens_line_m;            // dx² + dy² (0.001 when not positive)
    float lens_exponent;          // tilt gamma distance exponent q
    std::int32_t lens_radius;     // tilt shift kernel reach, radial blur samples
    std::int32_t lens_step;       // tilt shift grid step
    float lens_motion[2];         // motion vector in pixels (dx, dy)
    std::int32_t lens_angle_step; // radial blur step Δ in 32-bit angle units
    float lens_zoom;              // chromatic zoom Z
    float lens_diagonal;          // chromatic zoom D
    float lens_channel_k[3];      // chromatic zoom factors of red, green, blue
    const std::uint16_t* lens_blurred;  // box blurs: the blurred picture
};

// The task record of one band of `job` (rows and band number filled by the caller).
inline TaskFuncParams MP_JobTask(MP_JobBlock* job, MP_Params* params)
{
    TaskFuncParams tp{};
    tp.x1 = job->width;
    tp.params = params;
    tp.job = job;
    return tp;
}

} // namespace MP_Operators
