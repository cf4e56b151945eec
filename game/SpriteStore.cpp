/*
 * Holds every picture by window, array and index, and decodes them lazily. LoadEmbedded records a
 * pending decode for each box, and boxes naming one file share an EmbeddedFile. The first Get,
 * Take's picture or DecodeAll decodes it through PendingPicture::Decoded, and Decode then copies
 * the result into the box. Each step sits behind its own once flag, so lookups and DecodeAll on
 * other threads decode each picture exactly once. Put replaces a box outright and drops its
 * pending record.
 */
#include "game/SpriteStore.h"

#include <QImage>
#include <QString>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "game/SpriteCatalog.h"

namespace game {

namespace {
// Opaque black and white as 32-bit ARGB. Pictures are ORed onto the scene and masks ANDed, so a
// blank of either colour leaves the scene unchanged.
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// Sized to the drawable area (surfaceWidth by surfaceHeight), not the full picture.
platform::Surface BlankFor(const PictureSpec& spec) {
    return platform::Surface(spec.surfaceWidth, spec.surfaceHeight, spec.role == PictureRole::Mask ? kWhite : kBlack);
}

// One embedded file, decoded once however many boxes show it.
class EmbeddedFile {
public:
    explicit EmbeddedFile(const char* file) : resource_(PictureResource(file)) {}
    const QImage& Image() {
        // A failed load leaves a null image, and that result is kept: later calls do not try
        // again.
        std::call_once(once_, [this] { image_ = QImage(QString::fromStdString(resource_), "PNG"); });
        return image_;
    }

private:
    std::once_flag once_;
    std::string resource_;
    QImage image_;
};
}  // namespace

// Decoded once, on whichever thread asks first. The decoded pixels are kept
// apart from the box's picture, which a lookup takes over and may then change:
// a picture taken before that still shows what was decoded.
struct PendingPicture {
    std::once_flag decodeOnce;
    PictureSpec spec;
    std::shared_ptr<EmbeddedFile> file;  // let go once decoded, so the last box frees the file
    // Set during decoding and read by MissingPictures.
    bool missing = false;
    platform::Surface decoded;
    std::once_flag adoptOnce;         // the box takes the decoded picture over
    // Atomic because Take reads it outside the once flag, while another thread's lookup may be
    // setting it.
    std::atomic<bool> adopted{false};

    // Cuts the file's image to the box's drawable area, or makes a blank of that size when the
    // image is null. It then releases the shared file, so the decoded file is freed once every box
    // using it has decoded.
    const platform::Surface& Decoded() {
        std::call_once(decodeOnce, [this] {
            const QImage& picture = file->Image();
            missing = picture.isNull();
            decoded = missing ? BlankFor(spec)
                              : platform::Surface::FromImage(picture, spec.surfaceWidth, spec.surfaceHeight);
            file.reset();
        });
        return decoded;
    }
};

// Before decoding, the size comes from the catalogue row, so asking for it never waits for
// decoding.
int LazyPicture::Width() const { return pending_ ? pending_->spec.surfaceWidth : surface_.Width(); }
int LazyPicture::Height() const { return pending_ ? pending_->spec.surfaceHeight : surface_.Height(); }

// The first call copies the decoded surface and drops the pending record, so later calls return
// the stored copy directly. The members are mutable for this reason.
const platform::Surface& LazyPicture::Pixels() const {
    if (pending_) {
        surface_ = pending_->Decoded();
        pending_.reset();
    }
    return surface_;
}

// Decodes the source first, writing into it through const_cast, so the copy holds pixels rather
// than a pending decode.
SpriteStore::Box::Box(const Box& other) {
    Decode(const_cast<Box&>(other));
    surface = other.surface;
    pending = other.pending;  // decoded and taken over: only its record of a missing picture is read
}

SpriteStore::Box& SpriteStore::Box::operator=(const Box& other) {
    // Copies into a temporary, then move-assigns it; self-assignment is skipped.
    if (this != &other) *this = Box(other);
    return *this;
}

SpriteStore SpriteStore::LoadEmbedded() { return LoadEmbedded(GamePictures()); }

SpriteStore SpriteStore::LoadEmbedded(std::span<const PictureSpec> catalog) {
    SpriteStore store;
    std::map<std::string, std::shared_ptr<EmbeddedFile>, std::less<>> files;
    for (const PictureSpec& spec : catalog) {
        // Negative indices are skipped, as Put skips them.
        if (spec.index < 0) continue;
        // One EmbeddedFile per file name, so boxes that share a file decode it only once.
        auto it = files.find(spec.file);
        if (it == files.end()) it = files.emplace(spec.file, std::make_shared<EmbeddedFile>(spec.file)).first;
        Box& box = store.Slot(spec.window, spec.array, spec.index);
        // Clears any earlier surface, so if a slot appears twice in the catalogue, the later row
        // wins.
        box.surface = platform::Surface();
        box.pending = std::make_shared<PendingPicture>();
        box.pending->spec = spec;
        box.pending->file = it->second;
    }
    return store;
}

SpriteStore SpriteStore::Blank() { return Blank(GamePictures()); }

SpriteStore SpriteStore::Blank(std::span<const PictureSpec> catalog) {
    SpriteStore store;
    for (const PictureSpec& spec : catalog) store.Put(spec.window, spec.array, spec.index, BlankFor(spec));
    return store;
}

// Only the first call copies the decoded surface into the box. Every later call returns straight
// away.
void SpriteStore::Decode(Box& box) {
    if (!box.pending) return;
    PendingPicture& p = *box.pending;
    std::call_once(p.adoptOnce, [&box, &p] {
        box.surface = p.Decoded();
        p.adopted = true;
    });
}

// Never creates anything. An unknown window or array, a negative index or an index past the
// array's end all give nullptr.
SpriteStore::Box* SpriteStore::Find(std::string_view window, std::string_view array, int index) const {
    const auto w = boxes_.find(window);
    if (w == boxes_.end()) return nullptr;
    const auto a = w->second.find(array);
    if (a == w->second.end() || index < 0 || static_cast<std::size_t>(index) >= a->second.size()) return nullptr;
    return &a->second[static_cast<std::size_t>(index)];
}

// Creates the window and array as needed and grows the array. Putting index 5 into an empty array
// gives size 6, with indices 0 to 4 left as null surfaces. The index must not be negative.
SpriteStore::Box& SpriteStore::Slot(std::string_view window, std::string_view array, int index) {
    auto w = boxes_.find(window);
    if (w == boxes_.end()) w = boxes_.emplace(std::string(window), Window{}).first;
    auto a = w->second.find(array);
    if (a == w->second.end()) a = w->second.emplace(std::string(array), Array{}).first;
    if (static_cast<std::size_t>(index) >= a->second.size()) a->second.resize(static_cast<std::size_t>(index) + 1);
    return a->second[static_cast<std::size_t>(index)];
}

// A missing file still yields a blank surface, so it is not null. Only a slot never filled, or one
// left with a null surface, gives nullptr.
const platform::Surface* SpriteStore::Get(std::string_view window, std::string_view array, int index) const {
    Box* box = Find(window, array, index);
    if (!box) return nullptr;
    Decode(*box);
    return box->surface.IsNull() ? nullptr : &box->surface;
}

LazyPicture SpriteStore::Take(std::string_view window, std::string_view array, int index) const {
    Box* box = Find(window, array, index);
    if (!box) return LazyPicture();
    // A pending record shows the box has never been adopted. The returned picture shares that
    // record, and a zero-sized row yields a null picture.
    if (box->pending && !box->pending->adopted) {
        // Not looked up yet, so nothing can have changed it: what is decoded is what Get would give.
        LazyPicture picture;
        const PictureSpec& spec = box->pending->spec;
        if (spec.surfaceWidth > 0 && spec.surfaceHeight > 0) picture.pending_ = box->pending;
        return picture;
    }
    // Once adopted, the box's current surface is handed over, including any changes made through
    // GetMutable.
    return LazyPicture(box->surface);
}

platform::Surface* SpriteStore::GetMutable(std::string_view window, std::string_view array, int index) {
    // The non-const Get is reused here. The surface lives in the mutable map, so writing through
    // the pointer changes the stored picture.
    return const_cast<platform::Surface*>(Get(window, array, index));
}

void SpriteStore::Put(std::string_view window, std::string_view array, int index, platform::Surface surface) {
    if (index < 0) return;
    Box& box = Slot(window, array, index);
    // Dropping the record stops any later decode from writing into this box, and MissingPictures
    // no longer counts it.
    box.pending.reset();
    box.surface = std::move(surface);
}

int SpriteStore::MissingPictures() const {
    // Decoding everything first makes every missing flag final. Each box counts on its own, so a
    // missing file shown by two boxes counts twice.
    DecodeAll();
    int missing = 0;
    for (const auto& [name, window] : boxes_)
        for (const auto& [arrayName, array] : window)
            for (const Box& box : array) missing += box.pending && box.pending->missing ? 1 : 0;
    return missing;
}

// Gathers every pending record and sorts by drawable area, largest first; the stable sort keeps
// catalogue order for equal areas. Every thread, including the caller, takes the next index from a
// shared atomic counter until the list runs out.
void SpriteStore::DecodeAll(int threads) const {
    std::vector<PendingPicture*> boxes;
    for (auto& [name, window] : boxes_)
        for (auto& [arrayName, array] : window)
            for (Box& box : array)
                if (box.pending) boxes.push_back(box.pending.get());
    // The largest first: they take longest, and a window's set-up, waiting
    // meanwhile for the ones it looks up, mostly wants its large pictures.
    const auto pixels = [](const PendingPicture* p) {
        return static_cast<long long>(p->spec.surfaceWidth) * p->spec.surfaceHeight;
    };
    std::stable_sort(boxes.begin(), boxes.end(),
                     [&](const PendingPicture* a, const PendingPicture* b) { return pixels(a) > pixels(b); });
    std::atomic<std::size_t> next{0};
    const auto work = [&boxes, &next] {
        // Each fetch-and-add gives a different index, so each picture is started by exactly one
        // thread. The once flag still covers a lookup decoding it at the same moment.
        for (std::size_t i = next++; i < boxes.size(); i = next++) boxes[i]->Decoded();
    };
    std::vector<std::jthread> helpers;
    // With threads = 4 there are three helpers plus the caller. With threads at 1 or below, the
    // caller works alone. The jthreads join when the function returns, so it returns only after
    // all the work is done.
    for (int i = 1; i < threads; ++i) helpers.emplace_back(work);
    work();
}

}  // namespace game
