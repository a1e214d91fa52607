// The RAW module's slider, spin-box and check-box catalogues as the pages and the default record
// see them, and the default record the module derives from them.
#include "raw/CRawModule.h"
#include "raw/catalogues/CRawModuleDescContainers.h"
#include "tests/raw/RawTestSupport.h"

#include <QtCore/QSet>
#include <gtest/gtest.h>

#include <memory>

using namespace rawtest;
using R = SRawModuleData;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

// One expected slider row. row is the catalogue index, value the float slot the slider edits, key
// the page key, side the expected iMinImageSide, and min, max and defaultValue the integer control
// range. The strings are UTF-8 texts and the groove gradient stops.
struct SSliderRow {
    int row;
    R::EValueFloat value;
    int key, side, min, max, defaultValue;
    const char *unit, *caption, *left, *right, *toolTip, *groove;
};

// Every row as the catalogue must hold it, in catalogue order.
const SSliderRow kSliderRows[] = {
        {0, R::eWHITEBALANCE_TEMPERATURE, 0, -1, 1000, 14500, 5700, "K", "Temperatur", "kalt", "warm",
         "tooltip Raw Adjust Window Weißabgleich Temperatur",
         "stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002"},
        {1, R::eDENOISE_QUALITY, 5, 10, 1, 10, 3, "", "Qualität", "gering", "hoch ",
         "tooltip Raw Adjust Window EntrauschenSchärfen Qualität",
         "stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f"},
        {2, R::eDENOISE_NOISE, 6, 10, 0, 1000, 0, "‰", "Entrauschen", "niedrig", "hoch",
         "tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen",
         "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f"},
        {3, R::eDENOISE_COLOR, 7, 50, 0, 100, 0, "%", "Farbrauschen", "schwach", "stark",
         "tooltip Raw Adjust Window EntrauschenSchärfen Farbe",
         "stop:0 #bf4f4f, stop:0.25 #5faf5f, stop:0.50 #6f6f9f, stop:0.75 #7e7e7e, stop:1 #ffffff"},
        {4, R::eDENOISE_COLORCLOUDS, 8, 250, 0, 100, 0, "%", "Farbwolken", "schwach", "stark",
         "tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken",
         "stop:0 #3f3f3f, stop:1 #bfbfbf"},
        {5, R::eDENOISE_BANDING, 9, 500, 0, 100, 0, "%", "Banding", "schwach", "stark",
         "tooltip Raw Adjust Window EntrauschenSchärfen Banding",
         "stop:0 #3f3f3f, stop:1 #bfbfbf"},
        {6, R::eDENOISE_SMOOTH, 10, 50, 0, 1000, 0, "‰", "Glätten", "rau", "glatt",
         "tooltip Raw Adjust Window EntrauschenSchärfen Glätten",
         "stop:0 #7f7f7f, stop:1 #ffffff"},
        {7, R::eDENOISE_HOTPIXEL, 11, -1, 0, 1000, 0, "‰", "Hotpixel", "scharf", "weich",
         "tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel",
         "stop:0 #efefef, stop:1 #7f7f7f"},
        {8, R::eDENOISE_SHARPEN, 12, 10, 0, 1000, 0, "‰", "Schärfen", "niedrig", "hoch",
         "tooltip Raw Adjust Window EntrauschenSchärfen Schärfen",
         "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f"},
        {9, R::eCOLORBALANCE_CR, 13, -1, -100, 100, 0, "%", "Cyan/Rot", "Cyan", "Rot",
         "tooltip Raw Adjust Window Farbbalance CyanRot",
         "stop:0 #00ffff, stop:0.5 #7f7f7f, stop:1 #ff0000"},
        {10, R::eCOLORBALANCE_MG, 14, -1, -100, 100, 0, "%", "Magenta/Grün", "Magenta", "Grün",
         "tooltip Raw Adjust Window Farbbalance MagentaGrün",
         "stop:0 #ff00ff, stop:0.5 #7f7f7f, stop:1 #00ff00"},
        {11, R::eCOLORBALANCE_YB, 15, -1, -100, 100, 0, "%", "Gelb/Blau", "Gelb", "Blau",
         "tooltip Raw Adjust Window Farbbalance GelbBlau",
         "stop:0 #ffff00, stop:0.5 #7f7f7f, stop:1 #0000ff"},
        {12, R::eCOLORBALANCE_WHITE, 16, -1, -100, 100, 0, "%", "Weiß", "dunkel", "hell",
         "tooltip Raw Adjust Window Farbbalance Weiß",
         "stop:0 #9f9f9f, stop:1 #ffffff"},
        {13, R::eCOLORBALANCE_WHITE_CR, 17, -1, -100, 100, 0, "%", "Cyan/Rot", "-", "+",
         "tooltip Raw Adjust Window Farbbalance Weiß CyanRot",
         "stop:0 #7fdfdf, stop:1 #df7f7f"},
        {14, R::eCOLORBALANCE_WHITE_MG, 18, -1, -100, 100, 0, "%", "Magenta/Grün", "-", "+",
         "tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün",
         "stop:0 #df7fdf, stop:1 #7fdf7f"},
        {15, R::eCOLORBALANCE_WHITE_YB, 19, -1, -100, 100, 0, "%", "Gelb/Blau", "-", "+",
         "tooltip Raw Adjust Window Farbbalance Weiß GelbBlau",
         "stop:0 #dfdf7f, stop:1 #7f7fdf"},
        {16, R::eCOLORBALANCE_BLACK, 20, -1, -100, 100, 0, "%", "Schwarz", "dunkel", "hell",
         "tooltip Raw Adjust Window Farbbalance Schwarz",
         "stop:0 #000000, stop:1 #5f5f5f"},
        {17, R::eCOLORBALANCE_BLACK_CR, 21, -1, -100, 100, 0, "%", "Cyan/Rot", "-", "+",
         "tooltip Raw Adjust Window Farbbalance Schwarz CyanRot",
         "stop:0 #1f5f5f, stop:1 #5f1f1f"},
        {18, R::eCOLORBALANCE_BLACK_MG, 22, -1, -100, 100, 0, "%", "Magenta/Grün", "-", "+",
         "tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün",
         "stop:0 #5f1f5f, stop:1 #1f5f1f"},
        {19, R::eCOLORBALANCE_BLACK_YB, 23, -1, -100, 100, 0, "%", "Gelb/Blau", "-", "+",
         "tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau",
         "stop:0 #5f5f1f, stop:1 #1f1f5f"},
        {20, R::eEXPOSE_EV, 24, -1, -10, 10, 0, "", "EV", "-10 EV", "10 EV",
         "tooltip Raw Adjust Window Belichtung EV",
         "stop:0 #0f0f0f, stop:1 #ffffff"},
        {21, R::eEXPOSE_EV_FINE, 25, -1, -100, 100, 0, "%", "EV Feinheit", "-1 EV", "1 EV",
         "tooltip Raw Adjust Window Belichtung EV Feinheit",
         "stop:0 #5f5f5f, stop:1 #9f9f9f"},
        {22, R::eEXPOSE_BRILLIANCE, 26, -1, 0, 100, 0, "%", "Brillianz", "normal", "brilliant",
         "tooltip Raw Adjust Window Belichtung Brillianz",
         "stop:0 #7f7f7f, stop:1 #ffffff"},
        {23, R::eEXPOSE_GAMMA, 27, -1, -100, 100, 0, "%", "Helligkeit", "dunkel", "hell",
         "tooltip Raw Adjust Window Belichtung Helligkeit",
         "stop:0 #0f0f0f, stop:1 #efefef"},
        {24, R::eEXPOSE_DYN_BRIGHTNESS, 28, -1, -100, 100, 0, "%", "Dynamische Helligkeit", "dunkel", "hell",
         "tooltip Raw Adjust Window Belichtung Dynamische Helligkeit",
         "stop:0 #2f2f2f, stop:1 #cfcfcf"},
        {25, R::eEXPOSE_CONTRAST, 29, -1, -100, 100, 0, "%", "Kontrast", "gering", "hoch",
         "tooltip Raw Adjust Window Belichtung Kontrast",
         "stop:0 #7f7f7f, stop:1 #ffffff"},
        {26, R::eEXPOSE_SHADOWS, 30, -1, -100, 100, 0, "%", "Schatten", "dunkler", "heller",
         "tooltip Raw Adjust Window Belichtung Schatten",
         "stop:0 #000000, stop:1 #bfbfbf"},
        {27, R::eEXPOSE_BALANCE_SHADOWS, 33, -1, 0, 100, 0, "%", "Schatten normalisieren", "aus", "max",
         "tooltip Raw Adjust Window Belichtung Schatten Normalisieren",
         "stop:0 #3f3f3f, stop:1 #000000"},
        {28, R::eEXPOSE_BALANCE_LIGHTS, 34, -1, 0, 100, 0, "%", "Lichter normalisieren", "aus", "max",
         "tooltip Raw Adjust Window Belichtung Lichter Normalisieren",
         "stop:0 #c0c0c0, stop:1 #ffffff"},
        {29, R::eEXPOSE_LIGHTS, 31, -1, -100, 100, 0, "%", "Lichter", "dunkler", "heller",
         "tooltip Raw Adjust Window Belichtung Lichter",
         "stop:0 #404040, stop:1 #ffffff"},
        {30, R::eEXPOSE_SOFTCONTRAST, 32, 500, -100, 100, 0, "%", "Weicher Kontrast", "dunkel", "hell",
         "tooltip Raw Adjust Window Belichtung Weicher Kontrast",
         "stop:0 #0f0f0f, stop:0.49 #6f6f6f, stop:0.51 #8f8f8f, stop:1 #efefef"},
        {31, R::eEXPOSE_BLACKPOINT, 35, -1, 0, 50, 0, "%", "Schwarzpunkt", "schwarz", "grau",
         "tooltip Raw Adjust Window Belichtung Schwarzpunkt",
         "stop:0 #000000, stop:1 #7f7f7f"},
        {32, R::eEXPOSE_WHITEPOINT, 36, -1, 50, 100, 100, "%", "Weißpunkt", "grau", "weiß",
         "tooltip Raw Adjust Window Belichtung Weißpunkt",
         "stop:0 #808080, stop:1 #ffffff"},
        {33, R::eDETAIL_CLARITY, 37, 500, -100, 300, 0, "%", "Klarheit", "weich", "klar",
         "tooltip Raw Adjust Window Detail Klarheit",
         "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #6f6f6f, stop:0.4 #6f6f6f, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #9f9f9f, stop:1.0 #9f9f9f"},
        {34, R::eDETAIL_CLARITY_SHADOWS, 38, 500, 0, 200, 100, "%", "Schatten", "schwach", "stark",
         "tooltip Raw Adjust Window Detail Klarheit Schatten",
         "stop:0 #1f1f1f, stop:1 #3f3f3f"},
        {35, R::eDETAIL_CLARITY_MIDTONES, 39, 500, 0, 200, 100, "%", "Mitteltöne", "schwach", "stark",
         "tooltip Raw Adjust Window Detail Klarheit Mitteltöne",
         "stop:0 #3f3f3f, stop:1 #bfbfbf"},
        {36, R::eDETAIL_CLARITY_LIGHTS, 40, 500, 0, 200, 100, "%", "Lichter", "schwach", "stark",
         "tooltip Raw Adjust Window Detail Klarheit Lichter",
         "stop:0 #bfbfbf, stop:1 #efefef"},
        {37, R::eDETAIL_MICRODETAIL, 41, 50, -100, 300, 0, "%", "Mikrodetails", "gering", "hoch",
         "tooltip Raw Adjust Window Detail Mikrodetails",
         "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf"},
        {38, R::eDETAIL_MICRODETAIL_SHADOWS, 42, 50, 0, 200, 100, "%", "Schatten", "schwach", "stark",
         "tooltip Raw Adjust Window Detail Mikrodetails Schatten",
         "stop:0 #1f1f1f, stop:1 #3f3f3f"},
        {39, R::eDETAIL_MICRODETAIL_MIDTONES, 43, 50, 0, 200, 100, "%", "Mitteltöne", "schwach", "stark",
         "tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne",
         "stop:0 #3f3f3f, stop:1 #bfbfbf"},
        {40, R::eDETAIL_MICRODETAIL_LIGHTS, 44, 50, 0, 200, 100, "%", "Lichter", "schwach", "stark",
         "tooltip Raw Adjust Window Detail Mikrodetails Lichter",
         "stop:0 #bfbfbf, stop:1 #efefef"},
        {41, R::eDETAIL_SOFTDETAIL, 45, 500, -100, 100, 0, "%", "Weiche Details", "weich", "details",
         "tooltip Raw Adjust Window Detail Weiche Details",
         "stop:0 #7f7f7f, stop:0.05 #878787, stop:0.11 #6f6f6f, stop:0.18 #8f8f8f, stop:0.26 #676767, stop:0.35 #979797, stop:0.45 #5f5f5f, stop:0.56 #9f9f9f, stop:0.68 #575757, stop:0.82 #a7a7a7, stop:1 #4f4f4f"},
        {42, R::eCOLOR_CA_GREEN, 46, -1, -1000, 1000, 0, "‰", "Beugung Grün", "-", "+",
         "tooltip Raw Adjust Window Farbe Beugung Grün",
         "stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f"},
        {43, R::eCOLOR_CA_BLUE, 47, -1, -1000, 1000, 0, "‰", "Beugung Blau", "-", "+",
         "tooltip Raw Adjust Window Farbe Beugung Blau",
         "stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf"},
        {44, R::eCOLOR_CA_RED, 48, -1, -1000, 1000, 0, "‰", "Beugung Rot", "-", "+",
         "tooltip Raw Adjust Window Farbe Beugung Rot",
         "stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f"},
        {45, R::eCOLOR_ABERRATION, 49, 30, 0, 100, 0, "%", "Aberrationsk.", "gering", "hoch",
         "tooltip Raw Adjust Window Farbe Aberrationskorrektur",
         "stop:0 #ff0000, stop:0.16 #3fff3f, stop:0.33 #7f7fff, stop:0.50 #7e7e7e, stop:1 #ffffff"},
        {46, R::eCOLOR_DYNAMIC, 50, -1, -100, 100, 0, "%", "Farbdynamik", "niedrig", "hoch",
         "tooltip Raw Adjust Window Farbe Farbdynamik",
         "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f"},
        {47, R::eCOLOR_INTENSITY, 51, -1, -100, 300, 100, "%", "Leuchtkraft", "niedrig", "hoch",
         "tooltip Raw Adjust Window Farbe Leuchtkraft",
         "stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000"},
        {48, R::eCOLOR_SHADOWS, 52, -1, -100, 100, 0, "%", "Schatten", "farblos", "farbig",
         "tooltip Raw Adjust Window Farbe Schatten",
         "stop:0 #3f3f3f, stop:0.5 #3f3f7f, stop:0.75 #3f7f3f, stop:1 #7f1f1f"},
        {49, R::eCOLOR_LIGHTS, 53, -1, -100, 100, 0, "%", "Lichter", "farblos", "farbig",
         "tooltip Raw Adjust Window Farbe Lichter",
         "stop:0 #ffffff, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df3f3f"},
        {50, R::eCOLOR_PASTELL, 54, -1, 0, 100, 0, "%", "Pastell", "gering", "hoch",
         "tooltip Raw Adjust Window Farbe Pastell",
         "stop:0 #3f3fdf, stop:0.25 #8fdf8f, stop:0.75 #df7f7f, stop:1 #efefef"},
        {51, R::eCOLOR_BLEACHBYPASS, 55, -1, 0, 100, 0, "%", "Bleichen", "gering", "hoch",
         "tooltip Raw Adjust Window Farbe Bleichen",
         "stop:0 #7f7f7f, stop:0.18 #878787, stop:0.32 #777777, stop:0.44 #8f8f8f, stop:0.55 #6f6f6f, stop:0.65 #979797, stop:0.74 #676767, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #a7a7a7, stop:1 #575757"},
        {52, R::eCOLOR_GAMMA_RED, 56, -1, 0, 100, 0, "%", "Gamma Rot", "aus", "max",
         "tooltip Raw Adjust Window Farbe Gamma Rot",
         "stop:0 #7f7f7f, stop:1 #ef3f3f"},
        {53, R::eCOLOR_GAMMA_GREEN, 57, -1, 0, 100, 0, "%", "Gamma Grün", "aus", "max",
         "tooltip Raw Adjust Window Farbe Gamma Grün",
         "stop:0 #7f7f7f, stop:1 #3fef3f"},
        {54, R::eCOLOR_GAMMA_BLUE, 58, -1, 0, 100, 0, "%", "Gamma Blau", "aus", "max",
         "tooltip Raw Adjust Window Farbe Gamma Blau",
         "stop:0 #7f7f7f, stop:1 #3f3fef"},
        {55, R::eCOLOR_HUE, 59, -1, -180, 180, 0, "°", "Farbwinkel", "-180", "180",
         "tooltip Raw Adjust Window Farbe Farbwinkel",
         "stop:0.0 #5f9f9f, stop:0.16 #5f5f9f, stop:0.33 #9f5f9f, stop:0.5 #9f5f5f, stop:0.66 #9f9f5f, stop:0.83 #5f9f5f, stop:1.0 #5f5f9f"},
        {56, R::ePALETTE_RED, 60, -1, -100, 100, 0, "%", "Rot", "schwach", "stark",
         "tooltip Raw Adjust Window Palette Rot",
         "stop:0 #7f7f7f, stop:1 #ff0000"},
        {57, R::ePALETTE_ORANGE, 61, -1, -100, 100, 0, "%", "Orange", "schwach", "stark",
         "tooltip Raw Adjust Window Palette Orange",
         "stop:0 #7f7f7f, stop:1 #ff7f00"},
        {58, R::ePALETTE_YELLOW, 62, -1, -100, 100, 0, "%", "Gelb", "schwach", "stark",
         "tooltip Raw Adjust Window Palette Gelb",
         "stop:0 #7f7f7f, stop:1 #ffff00"},
        {59, R::ePALETTE_GREEN, 63, -1, -100, 100, 0, "%", "Grün", "schwach", "stark",
         "tooltip Raw Adjust Window Palette Grün",
         "stop:0 #7f7f7f, stop:1 #00ff00"},
        {60, R::ePALETTE_CYAN, 64, -1, -100, 100, 0, "%", "Himmelblau", "schwach", "stark",
         "tooltip Raw Adjust Window Palette Himmelblau",
         "stop:0 #7f7f7f, stop:1 #007fff"},
        {61, R::ePALETTE_BLUE, 65, -1, -100, 100, 0, "%", "Königsblau", "schwach", "stark",
         "tooltip Raw Adjust Window Palette Königsblau",
         "stop:0 #7f7f7f, stop:1 #0000ff"},
        {62, R::ePALETTE_PURPLE, 66, -1, -100, 100, 0, "%", "Violett", "schwach", "stark",
         "tooltip Raw Adjust Window Palette Violett",
         "stop:0 #7f7f7f, stop:1 #7f00ff"},
        {63, R::ePALETTE_MAGENTA, 67, -1, -100, 100, 0, "%", "Magenta", "schwach", "stark",
         "tooltip Raw Adjust Window Palette Magenta",
         "stop:0 #7f7f7f, stop:1 #ff00ff"},
        {64, R::eDISTORTION_VIGNETTE, 69, -1, -1000, 1000, 0, "‰", "Randlicht", "dunkel", "hell",
         "tooltip Raw Adjust Window Verzeichnung Randlicht",
         "stop:0 #0f0f0f, stop:1 #efefef"},
        {65, R::eDISTORTION_LENS, 70, -1, -1000, 1000, 0, "‰", "Linsenkorrektur", "Tonne", "Kissen",
         "tooltip Raw Adjust Window Verzeichnung Linsenkorrektur",
         "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf"},
        {66, R::eDISTORTION_ROTATE, 71, -1, -1200, 1200, 0, "'", "Drehung", "links", "rechts",
         "tooltip Raw Adjust Window Verzeichnung Drehung",
         "stop:0 #7f7f7f, stop:0.5 #ffffff, stop:1 #7f7f7f"},
        {67, R::eDISTORTION_VERTICAL, 73, -1, -1000, 1000, 0, "‰", "Vertikal", "vorn", "hinten",
         "tooltip Raw Adjust Window Verzeichnung Vertikal",
         "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f"},
        {68, R::eDISTORTION_HORIZONTAL, 74, -1, -1000, 1000, 0, "‰", "Horizontal", "links", "rechts",
         "tooltip Raw Adjust Window Verzeichnung Horizontal",
         "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f"},
        {69, R::eDISTORTION_ZOOM, 75, -1, 500, 1500, 1000, "‰", "Zoom", "kleiner", "größer",
         "tooltip Raw Adjust Window Verzeichnung Zoom",
         "stop:0 #efefef, stop:0.5 #7f7f7f, stop:1 #efefef"},
        {70, R::eDISTORTION_TRAPEZV, 76, -1, -1000, 1000, 0, "‰", "Trapez L-R", "links", "rechts",
         "tooltip Raw Adjust Window Verzeichnung Trapez Vertikal",
         "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f"},
        {71, R::eDISTORTION_TRAPEZH, 77, -1, -1000, 1000, 0, "‰", "Trapez O-U", "oben", "unten",
         "tooltip Raw Adjust Window Verzeichnung Trapez Horizontal",
         "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f"},
        {72, R::eDISTORTION_STRETCHH, 78, -1, -1000, 1000, 0, "‰", "Strecken L-R", "links", "rechts",
         "tooltip Raw Adjust Window Verzeichnung Strecken Horizontal",
         "stop:0 #2f2f2f, stop:1 #dfdfdf"},
        {73, R::eDISTORTION_STRETCHV, 79, -1, -1000, 1000, 0, "‰", "Strecken O-U", "oben", "unten",
         "tooltip Raw Adjust Window Verzeichnung Strecken Vertikal",
         "stop:0 #2f2f2f, stop:1 #dfdfdf"},
        {74, R::eDISTORTION_ASPECT, 80, -1, -1000, 1000, 0, "‰", "Aspekt", "schmal", "breit",
         "tooltip Raw Adjust Window Verzeichnung Aspekt",
         "stop:0 #7f7f7f, stop:1 #7f7f7f"},
        {75, R::eDISTORTION_SCROLLH, 81, -1, -1000, 1000, 0, "‰", "Verschiebung L-R", "links", "rechts ",
         "tooltip Raw Adjust Window Verzeichnung Verschiebung L-R",
         "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf"},
        {76, R::eDISTORTION_SCROLLV, 82, -1, -1000, 1000, 0, "‰", "Verschiebung O-U", "oben", "unten",
         "tooltip Raw Adjust Window Verzeichnung Verschiebung O-U",
         "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf"},
};

// The registry is reset before and after every test, so no test sees state left by another.
class RawCataloguesTest : public testing::Test {
protected:
    void SetUp() override { ClearRegistry(); }
    void TearDown() override { ClearRegistry(); }
};

} // namespace

TEST_F(RawCataloguesTest, SlidersHoldEveryRowInTableOrder)
{
    // The slider container is built on its own, with no module around it.
    const CRawModuleSliderDescContainer sliders;
    // Asserting the count first stops the loop from reading rows the container does not have.
    ASSERT_EQ(sliders.GetCount(), int(std::size(kSliderRows)));
    // Keys are not in row order: rows 27 to 29 carry keys 33, 34 and 31. Lookup by key therefore
    // cannot be replaced by lookup by row.
    for (const SSliderRow &row : kSliderRows) {
        const SRawModuleSliderDesc &d = sliders.GetDesc(row.row);
        const std::string at = "row " + std::to_string(row.row);
        EXPECT_EQ(d.eValue, row.value) << at;
        EXPECT_EQ(d.iKey, row.key) << at;
        EXPECT_EQ(d.iMinImageSide, row.side) << at;
        EXPECT_EQ(d.iMin, row.min) << at;
        EXPECT_EQ(d.iMax, row.max) << at;
        EXPECT_EQ(d.iDefault, row.defaultValue) << at;
        // The texts are compared through fromUtf8, because units such as "‰" and "°" and the
        // umlauts in captions are multi-byte in the source.
        EXPECT_EQ(d.strUnit, QString::fromUtf8(row.unit)) << at;
        EXPECT_EQ(d.strCaption, QString::fromUtf8(row.caption)) << at;
        EXPECT_EQ(d.strLeftText, QString::fromUtf8(row.left)) << at;
        EXPECT_EQ(d.strRightText, QString::fromUtf8(row.right)) << at;
        EXPECT_EQ(d.strToolTip, QString::fromUtf8(row.toolTip)) << at;
        // The groove style is compared verbatim, so even a change in spacing between gradient
        // stops fails the row.
        EXPECT_EQ(d.strGrooveStyle, QString::fromUtf8(row.groove)) << at;
        // The pages find each slider by its key.
        EXPECT_EQ(sliders.FindDesc(row.key), &d) << at;
    }
}

// The expected keys are 0, 5 to 67, 69 to 71 and 73 to 82, which is 1 + 63 + 3 + 10 = 77. That
// matches the 77 sliders, so equal sets mean no two sliders share a key.
TEST_F(RawCataloguesTest, KeysAndValuesAreOneEach)
{
    const CRawModuleValueContainer values;
    QSet<int> expectedKeys{0};
    for (int k = 5; k <= 67; ++k)
        expectedKeys.insert(k);
    for (int k : {69, 70, 71})
        expectedKeys.insert(k);
    for (int k = 73; k <= 82; ++k)
        expectedKeys.insert(k);
    QSet<int> keys, sliderValues;
    for (int i = 0; i < values.m_Sliders.GetCount(); ++i) {
        keys.insert(values.m_Sliders.GetDesc(i).iKey);
        sliderValues.insert(int(values.m_Sliders.GetDesc(i).eValue));
    }
    EXPECT_EQ(keys, expectedKeys);
    // 77 distinct values for 77 sliders means each slider edits its own float value.
    EXPECT_EQ(sliderValues.size(), 77);
    QSet<int> spinValues;
    for (int i = 0; i < values.m_SpinBoxes.GetCount(); ++i)
        spinValues.insert(int(values.m_SpinBoxes.GetDesc(i).eValue));
    // No float value may be driven by both a slider and a spin box.
    EXPECT_FALSE(sliderValues.intersects(spinValues));
    // 80 of the 101 float values have a control; the fog and every colour filter none.
    EXPECT_EQ((sliderValues | spinValues).size(), 80);
    // This loop treats eFX_FOG to eCOLORFILTER_PURPLE as one contiguous run of enum values and
    // checks that none of them has a control.
    for (int v = R::eFX_FOG; v <= R::eCOLORFILTER_PURPLE; ++v)
        EXPECT_FALSE(sliderValues.contains(v) || spinValues.contains(v)) << v;
    // Separators, headlines, custom controls and items without a control have no descriptor.
    for (int key : {4, 68, 72, 84, 98, 105, 106, 107, 108})
        EXPECT_EQ(values.m_Sliders.FindDesc(key), nullptr) << key;
}

TEST_F(RawCataloguesTest, SpinBoxesAndCheckBoxes)
{
    const CRawModuleSpinBoxDescContainer spins;
    struct SSpinRow {
        R::EValueFloat value;
        int key;
        const char *colour;
    };
    // Expected spin boxes in catalogue order. They take keys 1 to 3, the gap left in the slider
    // keys, and differ only in their border colour.
    const SSpinRow spinRows[] = {{R::eWHITEBALANCE_RED, 1, "#bf2f2f"},
                                 {R::eWHITEBALANCE_GREEN, 2, "#1f6f1f"},
                                 {R::eWHITEBALANCE_BLUE, 3, "#3f3fdf"}};
    // Asserting the count keeps the indexed loop below from reading past the third row.
    ASSERT_EQ(spins.GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const SRawModuleSpinBoxDesc &d = spins.GetDesc(i);
        EXPECT_EQ(d.eValue, spinRows[i].value) << i;
        EXPECT_EQ(d.iKey, spinRows[i].key) << i;
        EXPECT_EQ(d.iMinImageSide, -1) << i;
        EXPECT_EQ(d.iMin, 0) << i;
        EXPECT_EQ(d.iMax, 255) << i;
        EXPECT_EQ(d.iDefault, 255) << i;
        // A default of 255 in the range 0 to 255 is the top of the range, so the default fraction
        // is exactly 1.0.
        EXPECT_FLOAT_EQ(d.GetDefaultFraction(), 1.0f) << i;
        // Only the border colour changes between the three style sheets; everything else in the
        // string is fixed.
        EXPECT_EQ(d.strStyleSheet, QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: ") +
                                       QLatin1String(spinRows[i].colour) + QStringLiteral("; }"))
            << i;
        // All three spin boxes share the one tooltip key.
        EXPECT_EQ(d.strToolTip, QStringLiteral("tooltip Raw Adjust Window Weißabgleich Farbe")) << i;
    }
    // FindDesc returns a pointer, so it is checked for null before it is dereferenced on the next
    // line.
    ASSERT_NE(spins.FindDesc(1), nullptr);
    EXPECT_EQ(spins.FindDesc(1)->eValue, R::eWHITEBALANCE_RED);

    const CRawModuleCheckBoxDescContainer checks;
    struct SCheckRow {
        R::EValueBool value;
        int key;
        bool ticked;
        int extra;
        const char *caption, *toolTip;
    };
    // Expected check boxes: value, key, default tick, iExtra, caption and tooltip, compared as
    // stated.
    const SCheckRow checkRows[] = {
        {R::eDISTORTION_AUTOFIT, 83, true, 20, "Automatisch einpassen", "tooltip Raw Adjust Window DistortionAutofit"},
        {R::ePANORAMA_MODE, 97, false, 15, "360-Grad Panorama-Modus", "tooltip Raw Adjust Window PanoramaMode"}};
    ASSERT_EQ(checks.GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const SRawModuleCheckBoxDesc &d = checks.GetDesc(i);
        EXPECT_EQ(d.eValue, checkRows[i].value) << i;
        EXPECT_EQ(d.iKey, checkRows[i].key) << i;
        EXPECT_EQ(d.iMinImageSide, -1) << i;
        EXPECT_EQ(d.bDefault, checkRows[i].ticked) << i;
        EXPECT_EQ(d.iExtra, checkRows[i].extra) << i;
        EXPECT_EQ(d.strCaption, QString::fromUtf8(checkRows[i].caption)) << i;
        EXPECT_EQ(d.strToolTip, QString::fromUtf8(checkRows[i].toolTip)) << i;
    }
    ASSERT_NE(checks.FindDesc(83), nullptr);
    EXPECT_EQ(checks.FindDesc(83)->eValue, R::eDISTORTION_AUTOFIT);

    // Key 0 belongs to a slider. So spin boxes and check boxes find only their own keys, and 107
    // and 108 belong to no container.
    for (int key : {0, 107, 108}) {
        EXPECT_EQ(spins.FindDesc(key), nullptr) << key;
        EXPECT_EQ(checks.FindDesc(key), nullptr) << key;
    }
    // Index -1 and index 3, one past the last spin box, are expected to yield an empty descriptor
    // with key and value -1, a zero range and empty texts, instead of a real row.
    for (int index : {-1, 3}) {
        const SRawModuleSpinBoxDesc &d = spins.GetDesc(index);
        EXPECT_TRUE(d.iKey == -1 && int(d.eValue) == -1 && d.iMin == 0 && d.iMax == 0) << index;
        EXPECT_TRUE(d.strStyleSheet.isEmpty() && d.strToolTip.isEmpty()) << index;
    }
    // The same holds for check boxes at -1 and at 2, their count: key and value -1, unticked, no
    // texts.
    for (int index : {-1, 2}) {
        const SRawModuleCheckBoxDesc &d = checks.GetDesc(index);
        EXPECT_TRUE(d.iKey == -1 && int(d.eValue) == -1 && !d.bDefault) << index;
        EXPECT_TRUE(d.strCaption.isEmpty() && d.strToolTip.isEmpty()) << index;
    }
}

// A stored fraction shown again gives the integer it came from: the default of every slider and
// spin box survives the trip, and in-between fractions round halves away from zero.
TEST_F(RawCataloguesTest, FractionAndControlIntegerAgree)
{
    const CRawModuleValueContainer values;
    for (int i = 0; i < values.m_Sliders.GetCount(); ++i) {
        const SRawModuleSliderDesc &d = values.m_Sliders.GetDesc(i);
        // Row 0 stores 5700 in the range 1000 to 14500 as (5700 - 1000) / 13500 ≈ 0.348148, which
        // must convert back to 5700. The iMin+1 and iMax-1 checks catch off-by-one rounding just
        // inside each end of the range.
        EXPECT_EQ(d.GetControlValue(d.GetDefaultFraction()), d.iDefault) << "row " << i;
        EXPECT_EQ(d.GetControlValue(d.GetFraction(d.iMin + 1)), d.iMin + 1) << "row " << i;
        EXPECT_EQ(d.GetControlValue(d.GetFraction(d.iMax - 1)), d.iMax - 1) << "row " << i;
    }
    for (int i = 0; i < values.m_SpinBoxes.GetCount(); ++i) {
        const SRawModuleSpinBoxDesc &d = values.m_SpinBoxes.GetDesc(i);
        EXPECT_EQ(d.GetControlValue(d.GetDefaultFraction()), d.iDefault) << i;
    }

    // Each case gives a range, a fraction and the integer the control must show.
    struct SCase {
        int min, max;
        float fraction;
        int value;
    };
    // Halfway in 0 to 3 is 1.5, expected as 2, and halfway in -3 to 0 is -1.5, expected as -2.
    // Fractions 1.5 and -0.5 give 10 and 0, the ends of the range. The empty range 7 to 7 gives 7
    // for any fraction.
    const SCase cases[] = {{0, 3, 0.5f, 2},   {-3, 0, 0.5f, -2},  {-100, 100, 0.0f, -100},
                           {-100, 100, 1.0f, 100}, {0, 10, 1.5f, 10}, {0, 10, -0.5f, 0},
                           {7, 7, 0.5f, 7}};
    for (const SCase &c : cases) {
        // A default-built spin box descriptor with only the range set is enough to exercise the
        // conversion.
        SRawModuleSpinBoxDesc d;
        d.iMin = c.min;
        d.iMax = c.max;
        EXPECT_EQ(d.GetControlValue(c.fraction), c.value) << c.min << ".." << c.max << " at " << c.fraction;
    }
}

TEST_F(RawCataloguesTest, DefaultRecordFromTheCatalogues)
{
    // Standard output is captured because the module logs a line from SetUpDefaultData; counting
    // that line shows the constructor runs it exactly once.
    CaptureStdout();
    auto module = std::make_unique<CRawModule>();
    const QStringList log = Lines(GetCapturedStdout());
    EXPECT_EQ(log.count(QStringLiteral("CRawModule::SetUpDefaultData()")), 1);
    // Constructing a module makes it the one g_pRawModule points to.
    EXPECT_EQ(g_pRawModule, module.get());
    ASSERT_NE(module->m_pValueContainer, nullptr);
    // The value container has the module as its QObject parent, so it is deleted together with the
    // module.
    EXPECT_EQ(module->m_pValueContainer->parent(), module.get());

    struct SCase {
        R::EValueFloat value;
        float fraction;
    };
    // Each expected fraction is (default - min) / (max - min). Temperature is 4700 / 13500 ≈
    // 0.348148, quality 2 / 9 ≈ 0.222222, clarity 100 / 400 = 0.25, zoom 500 / 1000 = 0.5 and
    // rotate 1200 / 2400 = 0.5. Fog and the colour filter have no control and stay 0.
    const SCase cases[] = {{R::eWHITEBALANCE_TEMPERATURE, 0.348148f},
                           {R::eDENOISE_QUALITY, 0.222222f},
                           {R::eDETAIL_CLARITY, 0.25f},
                           {R::eDETAIL_MICRODETAIL, 0.25f},
                           {R::eCOLOR_INTENSITY, 0.5f},
                           {R::eEXPOSE_WHITEPOINT, 1.0f},
                           {R::eDISTORTION_ZOOM, 0.5f},
                           {R::eDISTORTION_ROTATE, 0.5f},
                           {R::eCOLORBALANCE_CR, 0.5f},
                           {R::eWHITEBALANCE_RED, 1.0f},
                           {R::eWHITEBALANCE_BLUE, 1.0f},
                           {R::eEXPOSE_BLACKPOINT, 0.0f},
                           {R::eFX_FOG, 0.0f},
                           {R::eCOLORFILTER_PURPLE, 0.0f}};
    // GetValueAddress points at the stored float; the 1e-6 tolerance covers the rounding of the
    // six-digit literals.
    for (const SCase &c : cases)
        EXPECT_NEAR(*module->m_DefaultData.GetValueAddress(c.value), c.fraction, 1e-6) << R::GetValueName(c.value);
    // The bool defaults come from the two check boxes: autofit ticked, panorama mode not.
    EXPECT_TRUE(module->m_DefaultData.GetBool(R::eDISTORTION_AUTOFIT));
    EXPECT_FALSE(module->m_DefaultData.GetBool(R::ePANORAMA_MODE));
    // The record being edited starts as a copy of the default one.
    EXPECT_TRUE(module->m_CurrentData.IsEqual(module->m_DefaultData));

    // A descriptor naming a value the record does not store changes nothing and writes nowhere.
    const SRawModuleData before = module->m_DefaultData;
    // The stray spin box names a float slot five past eVALUE_COUNT and has a default of 10 in 0 to
    // 10. Rebuilding the defaults must ignore it rather than write outside the record.
    SRawModuleSpinBoxDesc stray;
    stray.eValue = R::EValueFloat(R::eVALUE_COUNT + 5);
    stray.iMax = 10;
    stray.iDefault = 10;
    module->m_pValueContainer->m_SpinBoxes.AddDesc(stray);
    SRawModuleCheckBoxDesc strayBool;
    // The stray check box names bool index 2, which neither real check box uses, and is ticked by
    // default.
    strayBool.eValue = R::EValueBool(2);
    strayBool.bDefault = true;
    module->m_pValueContainer->m_CheckBoxes.AddDesc(strayBool);
    // EV is set to 0.9 by hand before the rebuild. Its catalogue default of 0 in -10 to 10 is 0.5,
    // so equality with the earlier copy shows that SetUpDefaultData writes every controlled value
    // again from the catalogues.
    module->m_DefaultData.SetValue(R::eEXPOSE_EV, 0.9f);
    module->SetUpDefaultData();
    EXPECT_TRUE(module->m_DefaultData.IsEqual(before));
    // Checks separately that the stray bool descriptor left panorama mode as it was.
    EXPECT_EQ(module->m_DefaultData.GetBool(R::ePANORAMA_MODE), before.GetBool(R::ePANORAMA_MODE));
}

TEST_F(RawCataloguesTest, ModulePointerFollowsTheNewestDialog)
{
    // Each newly built module takes over g_pRawModule from the one before.
    auto first = std::make_unique<CRawModule>();
    EXPECT_EQ(g_pRawModule, first.get());
    auto second = std::make_unique<CRawModule>();
    EXPECT_EQ(g_pRawModule, second.get());
    // An older dialog going away leaves the newer one reachable.
    first.reset();
    EXPECT_EQ(g_pRawModule, second.get());
    // Deleting the last module clears the pointer instead of leaving it pointing at freed memory.
    second.reset();
    EXPECT_EQ(g_pRawModule, nullptr);
}
