/*
 * Converts a FreeImage bitmap's description into a flat byte record, reads such a record back
 * under strict checks, and rebuilds a bitmap from it. The description covers type, size, depth,
 * masks, pitch, resolution, palette, transparency, background, ICC profile and metadata tags.
 * CWriter appends each field in the host's byte order, and CReader consumes fields in the same
 * order, failing instead of reading past the end. EncodeDecodedHeader and ParseDecodedHeader must
 * list the fields in exactly the same sequence, so a change to one needs the same change to the
 * other and a new kVersion. RebuildDecodedBitmap takes a parsed header and either wraps pixels the
 * caller holds or allocates its own, then copies the rest of the description onto the bitmap.
 */
#include "decode/DecodedBitmap.h"

#include <FreeImage.h>
#include <cstring>

// Exported by FreeImage for its own loaders (header-only bitmaps of FIF_LOAD_NOPIXELS), not
// declared in its public header.
extern "C" FIBITMAP *DLL_CALLCONV FreeImage_AllocateHeaderT(BOOL header_only, FREE_IMAGE_TYPE type, int width,
                                                            int height, int bpp, unsigned red_mask,
                                                            unsigned green_mask, unsigned blue_mask);

namespace {

constexpr uint32_t kMagic = 0x43445654; // "TVDC"
// The parser accepts only this exact version, so any change to the layout must change it.
constexpr uint32_t kVersion = 1;
// Tags are written for every model from FIMD_COMMENTS up to this one. The parser refuses any model
// outside that range.
constexpr int kLastModel = FIMD_EXIF_RAW;
// Sides and depths FreeImage itself can allocate; anything else is a damaged reply.
constexpr int kMaxSide = 1 << 20;
// Bytes per value of each FREE_IMAGE_MDTYPE, as FreeImage counts them.
constexpr uint8_t kTagTypeWidth[FIDT_IFD8 + 1] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4, 4, 0, 8, 8, 8};

// Fields go out in host byte order with no padding. Variable-length data carries a 32-bit length
// in front.
class CWriter {
public:
    void u8(uint8_t v) { m_Bytes.push_back(v); }
    void u16(uint16_t v) { raw(&v, sizeof v); }
    void u32(uint32_t v) { raw(&v, sizeof v); }
    void i32(int32_t v) { raw(&v, sizeof v); }
    void bytes(const void *p, size_t n)
    {
        u32(uint32_t(n));
        raw(p, n);
    }
    // Zero-length data is skipped before the pointer is touched, so callers may pass null with a
    // length of 0.
    void raw(const void *p, size_t n)
    {
        if (n == 0)
            return;
        const auto *b = static_cast<const uint8_t *>(p);
        m_Bytes.insert(m_Bytes.end(), b, b + n);
    }
    std::vector<uint8_t> m_Bytes;
};

// Keeps m_at <= m_n. Every read compares against the bytes left (m_n - m_at) instead of adding to
// m_at, so a huge length cannot wrap around. For example, with m_n = 10 and m_at = 8, a 4-byte
// read sees only 2 bytes left and fails.
class CReader {
public:
    CReader(const uint8_t *p, size_t n) : m_p(p), m_n(n) {}
    bool u8(uint8_t *v) { return raw(v, 1); }
    bool u16(uint16_t *v) { return raw(v, sizeof *v); }
    bool u32(uint32_t *v) { return raw(v, sizeof *v); }
    bool i32(int32_t *v) { return raw(v, sizeof *v); }
    // Only 0 and 1 are valid. Any other byte fails the parse.
    bool flag(bool *v)
    {
        uint8_t b = 0;
        if (!u8(&b) || b > 1)
            return false;
        *v = b != 0;
        return true;
    }
    bool bytes(std::vector<uint8_t> *v)
    {
        uint32_t n = 0;
        if (!u32(&n) || n > m_n - m_at)
            return false;
        v->assign(m_p + m_at, m_p + m_at + n);
        m_at += n;
        return true;
    }
    bool text(std::string *s)
    {
        uint32_t n = 0;
        if (!u32(&n) || n > m_n - m_at)
            return false;
        s->assign(reinterpret_cast<const char *>(m_p + m_at), n);
        m_at += n;
        // FreeImage keeps keys as C strings: an embedded NUL would change the key.
        return s->find('\0') == std::string::npos;
    }
    bool raw(void *v, size_t n)
    {
        if (n > m_n - m_at)
            return false;
        std::memcpy(v, m_p + m_at, n);
        m_at += n;
        return true;
    }
    // Lets the parser refuse a reply that has bytes left after its last tag.
    bool atEnd() const { return m_at == m_n; }

private:
    const uint8_t *m_p;
    size_t m_n;
    size_t m_at = 0;
};

// FreeImage's tag texts reduce fractions in signed 32-bit arithmetic: a zero denominator or a
// part that does not fit (or is INT_MIN) stops the program with a division fault.
bool rationalsAreSafe(const SDecodedTag &t)
{
    // Only rational types that carry a value are checked; every other tag passes.
    if ((t.type != FIDT_RATIONAL && t.type != FIDT_SRATIONAL) || !t.hasValue)
        return true;
    // Walks the value in 8-byte pairs of a 32-bit numerator and denominator.
    for (size_t i = 0; i + 8 <= t.value.size(); i += 8) {
        uint32_t part[2];
        std::memcpy(part, t.value.data() + i, sizeof part);
        if (part[1] == 0)
            return false;
        // Unsigned parts above INT_MAX are refused, and so is a signed part equal to INT_MIN. For
        // example, 1/0 is refused, and so is the signed pair 0x80000000/1.
        for (uint32_t p : part)
            if (t.type == FIDT_RATIONAL ? p > 0x7fffffffu : p == 0x80000000u)
                return false;
    }
    return true;
}

// Each tag is written as a 1 byte followed by its fields, and a single 0 byte ends the list. This
// is the stream the parser's loop reads.
void encodeTags(CWriter &w, FIBITMAP *bitmap)
{
    for (int model = FIMD_COMMENTS; model <= kLastModel; ++model) {
        // FreeImage's search over a model that exists but is empty (a TIFF with a profile and no
        // EXIF has one) hands out a tag that points nowhere.
        if (FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), bitmap) == 0)
            continue;
        FITAG *tag = nullptr;
        FIMETADATA *search = FreeImage_FindFirstMetadata(FREE_IMAGE_MDMODEL(model), bitmap, &tag);
        if (!search)
            continue;
        do {
            // In a do-while, continue still runs FindNextMetadata, so a null tag is skipped
            // without ending the search.
            if (!tag)
                continue;
            const char *key = FreeImage_GetTagKey(tag);
            const char *description = FreeImage_GetTagDescription(tag);
            w.u8(1);
            w.i32(model);
            w.bytes(key ? key : "", key ? std::strlen(key) : 0);
            // The flag byte keeps a missing description apart from an empty one. The value below
            // uses the same scheme.
            w.u8(description ? 1 : 0);
            w.bytes(description ? description : "", description ? std::strlen(description) : 0);
            w.u16(FreeImage_GetTagID(tag));
            w.u16(uint16_t(FreeImage_GetTagType(tag)));
            w.u32(FreeImage_GetTagCount(tag));
            const void *value = FreeImage_GetTagValue(tag);
            const DWORD length = FreeImage_GetTagLength(tag);
            w.u32(length);
            w.u8(value ? 1 : 0);
            w.bytes(value, value ? length : 0);
        } while (FreeImage_FindNextMetadata(search, &tag));
        FreeImage_FindCloseMetadata(search);
    }
    w.u8(0);
}

} // namespace

// Fields are written in the exact order ParseDecodedHeader reads them. Palette, transparency and
// ICC data are length-prefixed, with a length of 0 when absent.
std::vector<uint8_t> EncodeDecodedHeader(FIBITMAP *bitmap)
{
    CWriter w;
    w.u32(kMagic);
    w.u32(kVersion);
    w.i32(FreeImage_GetImageType(bitmap));
    w.i32(int32_t(FreeImage_GetWidth(bitmap)));
    w.i32(int32_t(FreeImage_GetHeight(bitmap)));
    w.i32(int32_t(FreeImage_GetBPP(bitmap)));
    w.u32(FreeImage_GetRedMask(bitmap));
    w.u32(FreeImage_GetGreenMask(bitmap));
    w.u32(FreeImage_GetBlueMask(bitmap));
    w.u32(FreeImage_GetPitch(bitmap));
    // Records whether the bitmap holds pixels or is only a header.
    w.u8(FreeImage_HasPixels(bitmap) ? 1 : 0);
    w.u32(FreeImage_GetDotsPerMeterX(bitmap));
    w.u32(FreeImage_GetDotsPerMeterY(bitmap));
    const RGBQUAD *palette = FreeImage_GetPalette(bitmap);
    w.bytes(palette, palette ? size_t(FreeImage_GetColorsUsed(bitmap)) * sizeof(RGBQUAD) : 0);
    w.u8(FreeImage_IsTransparent(bitmap) ? 1 : 0);
    const BYTE *table = FreeImage_GetTransparencyTable(bitmap);
    w.bytes(table, table ? size_t(FreeImage_GetTransparencyCount(bitmap)) : 0);
    RGBQUAD background{};
    const bool hasBackground = FreeImage_GetBackgroundColor(bitmap, &background);
    w.u8(hasBackground ? 1 : 0);
    // The background colour is always written as four bytes, zeroed when there is none, so the
    // layout does not depend on the flag.
    w.raw(&background, sizeof background);
    const FIICCPROFILE *icc = FreeImage_GetICCProfile(bitmap);
    // The ICC flags are written even when there is no profile data, and are rebuilt onto the
    // bitmap's own profile.
    w.u32(icc ? icc->flags : 0);
    w.bytes(icc ? icc->data : nullptr, icc && icc->data && icc->size > 0 ? size_t(icc->size) : 0);
    encodeTags(w, bitmap);
    return std::move(w.m_Bytes);
}

// Returns false for a null argument, an oversize record, a wrong magic or version, any field out
// of range, an inconsistent pitch, a malformed tag entry or trailing bytes. Tags whose sizes
// disagree are dropped rather than failing the whole record.
bool ParseDecodedHeader(const uint8_t *data, size_t size, SDecodedHeader *h)
{
    if (!data || !h || size > kMaxDecodedHeaderBytes)
        return false;
    *h = SDecodedHeader();
    CReader r(data, size);
    uint32_t magic = 0, version = 0;
    int32_t type = 0, width = 0, height = 0, bpp = 0;
    if (!r.u32(&magic) || magic != kMagic || !r.u32(&version) || version != kVersion)
        return false;
    if (!r.i32(&type) || !r.i32(&width) || !r.i32(&height) || !r.i32(&bpp))
        return false;
    // The type must lie after FIT_UNKNOWN and no further than FIT_RGBAF, each side must be 1 to
    // kMaxSide, and the depth 1 to 128 bits.
    if (type <= FIT_UNKNOWN || type > FIT_RGBAF || width <= 0 || height <= 0 || width > kMaxSide ||
        height > kMaxSide || bpp <= 0 || bpp > 128)
        return false;
    h->type = type;
    h->width = width;
    h->height = height;
    h->bpp = bpp;
    if (!r.u32(&h->redMask) || !r.u32(&h->greenMask) || !r.u32(&h->blueMask) || !r.u32(&h->pitch) ||
        !r.flag(&h->hasPixels) || !r.u32(&h->dotsPerMeterX) || !r.u32(&h->dotsPerMeterY) || !r.bytes(&h->palette) ||
        !r.flag(&h->transparent) || !r.bytes(&h->transparency) || !r.flag(&h->hasBackground) ||
        !r.raw(h->background, sizeof h->background) || !r.u32(&h->iccFlags) || !r.bytes(&h->icc))
        return false;
    // The palette must be whole RGBQUAD entries, and the transparency table can hold at most 256.
    if (h->palette.size() % sizeof(RGBQUAD) != 0 || h->transparency.size() > 256)
        return false;
    // FreeImage's row layout (whole bytes, rounded up to 4): checked before anything is allocated,
    // so a damaged reply cannot make the caller allocate more than the decoder's pixels hold.
    const uint64_t line = (uint64_t(h->width) * uint64_t(h->bpp) + 7) / 8;
    // For example, width 1001 at 24 bpp gives a line of (24024 + 7) / 8 = 3003 bytes and a pitch
    // of 3004. Width 3 at 1 bpp gives 1 byte and a pitch of 4.
    if (h->pitch != ((line + 3) & ~uint64_t(3)))
        return false;
    for (;;) {
        uint8_t more = 0;
        // 1 means another tag follows and 0 ends the list. Any other byte is damage.
        if (!r.u8(&more) || more > 1)
            return false;
        if (!more)
            break;
        SDecodedTag t;
        if (!r.i32(&t.model) || t.model < FIMD_COMMENTS || t.model > kLastModel || !r.text(&t.key) ||
            !r.flag(&t.hasDescription) || !r.text(&t.description) || !r.u16(&t.id) || !r.u16(&t.type) ||
            !r.u32(&t.count) || !r.u32(&t.length) || !r.flag(&t.hasValue) || !r.bytes(&t.value))
            return false;
        // A missing description must arrive empty. A value must be exactly length bytes, and an
        // absent value must be empty.
        if ((!t.hasDescription && !t.description.empty()) || (t.hasValue ? t.value.size() != t.length : !t.value.empty()))
            return false;
        // FreeImage checks count x width against the length in 32 bits, and its tag texts read
        // count values: a tag whose sizes disagree in full width is dropped, not handed on.
        const uint64_t width = t.type <= FIDT_IFD8 ? kTagTypeWidth[t.type] : 0;
        // The product is taken in 64 bits. For example, a count of 0x80000000 at width 2 wraps to
        // 0 in 32 bits but gives 2^32 here, which matches no 32-bit length. A tag without a value
        // must have count and length 0. As a plain case, a count of 3 at width 2 needs a length of
        // exactly 6.
        const bool consistent = t.hasValue ? t.type <= FIDT_IFD8 && uint64_t(t.count) * width == t.length
                                           : t.count == 0 && t.length == 0;
        if (consistent && rationalsAreSafe(t))
            h->tags.push_back(std::move(t));
    }
    // The record must end exactly after the tag list.
    return r.atEnd();
}

// Returns null when the given pixels do not fit the header or when any rebuilt property differs
// from the header. A bitmap that was built is unloaded before returning null.
FIBITMAP *RebuildDecodedBitmap(const SDecodedHeader &h, uint8_t *pixels)
{
    // Given pixels must be declared in the header, and the pitch must follow the same row rule the
    // parser checks.
    if (pixels && (!h.hasPixels || h.pitch != (((uint64_t(h.width) * uint64_t(h.bpp) + 7) / 8 + 3) & ~uint64_t(3))))
        return nullptr;
    // Pixels that lie elsewhere get a bitmap laid out exactly as one FreeImage allocates itself.
    FIBITMAP *b = pixels ? FreeImage_ConvertFromRawBitsEx(FALSE, pixels, FREE_IMAGE_TYPE(h.type), h.width, h.height,
                                                         int(h.pitch), unsigned(h.bpp), h.redMask, h.greenMask,
                                                         h.blueMask, FALSE)
                         : FreeImage_AllocateHeaderT(h.hasPixels ? FALSE : TRUE, FREE_IMAGE_TYPE(h.type), h.width,
                                                     h.height, h.bpp, h.redMask, h.greenMask, h.blueMask);
    // With pixels, the bitmap is built without copying the source (copySource FALSE), so the
    // caller's pixels must outlive it. Without pixels, it is a header only or allocates its own
    // pixels, as hasPixels says.
    if (!b)
        return nullptr;
    const size_t paletteBytes = size_t(FreeImage_GetColorsUsed(b)) * sizeof(RGBQUAD);
    RGBQUAD *palette = FreeImage_GetPalette(b);
    // The bitmap FreeImage built must agree with the decoder's report in pitch, depth, masks and
    // palette size. A header with a palette must have one on the bitmap too, and a header without
    // one must have none.
    bool ok = FreeImage_GetPitch(b) == h.pitch && int(FreeImage_GetBPP(b)) == h.bpp &&
              FreeImage_GetRedMask(b) == h.redMask && FreeImage_GetGreenMask(b) == h.greenMask &&
              FreeImage_GetBlueMask(b) == h.blueMask && (palette ? paletteBytes : 0) == h.palette.size();
    if (ok && palette && !h.palette.empty())
        std::memcpy(palette, h.palette.data(), h.palette.size());
    if (ok) {
        // The remaining properties are copied only once the layout matches.
        FreeImage_SetDotsPerMeterX(b, h.dotsPerMeterX);
        FreeImage_SetDotsPerMeterY(b, h.dotsPerMeterY);
        if (!h.transparency.empty())
            FreeImage_SetTransparencyTable(b, const_cast<BYTE *>(h.transparency.data()), int(h.transparency.size()));
        FreeImage_SetTransparent(b, h.transparent ? TRUE : FALSE);
        if (h.hasBackground) {
            RGBQUAD c;
            std::memcpy(&c, h.background, sizeof c);
            FreeImage_SetBackgroundColor(b, &c);
        }
        // A profile with data is created from the received bytes, and its flags are set on it.
        // With no data but nonzero flags, the flags are set on whatever profile the bitmap already
        // has.
        if (!h.icc.empty()) {
            FIICCPROFILE *icc = FreeImage_CreateICCProfile(b, const_cast<uint8_t *>(h.icc.data()), long(h.icc.size()));
            ok = icc != nullptr;
            if (icc)
                icc->flags = WORD(h.iccFlags);
        } else if (h.iccFlags) {
            if (FIICCPROFILE *icc = FreeImage_GetICCProfile(b))
                icc->flags = WORD(h.iccFlags);
        }
    }
    // Stops at the first tag FreeImage rejects, which makes the whole rebuild fail.
    for (size_t i = 0; ok && i < h.tags.size(); ++i) {
        const SDecodedTag &t = h.tags[i];
        FITAG *tag = FreeImage_CreateTag();
        ok = tag && FreeImage_SetTagKey(tag, t.key.c_str()) && FreeImage_SetTagID(tag, t.id) &&
             FreeImage_SetTagType(tag, FREE_IMAGE_MDTYPE(t.type)) && FreeImage_SetTagCount(tag, t.count) &&
             FreeImage_SetTagLength(tag, t.length);
        if (ok && t.hasDescription)
            ok = FreeImage_SetTagDescription(tag, t.description.c_str());
        // FreeImage accepts a value only when its length is count times the type's width.
        static const uint8_t kNothing = 0;
        // A value of length 0 still gets a non-null address, because the empty vector's data() may
        // be null.
        if (ok && t.hasValue)
            ok = FreeImage_SetTagValue(tag, t.value.empty() ? &kNothing : t.value.data());
        if (ok)
            ok = FreeImage_SetMetadata(FREE_IMAGE_MDMODEL(t.model), b, t.key.c_str(), tag);
        // The tag built in this pass is deleted each time, whether or not it was stored.
        if (tag)
            FreeImage_DeleteTag(tag);
    }
    if (!ok) {
        FreeImage_Unload(b);
        return nullptr;
    }
    return b;
}
