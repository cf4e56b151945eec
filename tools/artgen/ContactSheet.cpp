/*
 * Lays out every catalogue picture in one grid image, eight cells to a row under a title strip,
 * each cell a grey frame with the picture and two caption lines below it. Pictures come through
 * the supplied callback, asked once per distinct file name; a null result leaves the frame empty,
 * but its captions are still written.
 */
#include "ContactSheet.h"

#include <QFont>
#include <QPainter>
#include <map>

#include "Registry.h"

namespace artgen {

QImage ContactSheet(const std::function<QImage(const std::string& file)>& pictureOf) {
    const std::vector<game::PictureSpec> all = AllPictures();
    constexpr int kColumns = 8, kCellWidth = 200, kCellHeight = 150, kTitle = 40;
    // Rounds up to whole rows: 17 entries give (17 + 7) / 8 = 3 rows and a 1600 x 490 sheet.
    const int rows = (static_cast<int>(all.size()) + kColumns - 1) / kColumns;
    QImage sheet(kColumns * kCellWidth, kTitle + rows * kCellHeight, QImage::Format_RGB32);
    sheet.fill(QColor(70, 72, 84));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 0, sheet.width(), kTitle), Qt::AlignCenter,
               QString("Zentrob: every window picture (%1)").arg(all.size()));
    font.setPixelSize(11);
    font.setBold(false);
    p.setFont(font);

    // Several entries can name the same file, so each file is fetched through the callback only
    // once.
    std::map<std::string, QImage> cache;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const game::PictureSpec& spec = all[i];
        auto it = cache.find(spec.file);
        if (it == cache.end()) it = cache.emplace(spec.file, pictureOf(spec.file)).first;
        const QRect cell(static_cast<int>(i % kColumns) * kCellWidth, kTitle + static_cast<int>(i / kColumns) * kCellHeight,
                         kCellWidth, kCellHeight);
        // Leaves 32 pixels under the frame for the two captions: a 200 x 150 cell gives a 190 x
        // 113 frame.
        const QRect frame = cell.adjusted(5, 5, -5, -32);
        p.fillRect(frame, QColor(100, 104, 120));
        if (!it->second.isNull()) {
            const QSize fitted = it->second.size().scaled(frame.size(), Qt::KeepAspectRatio);
            // Pictures that already fit keep their pixel size; only larger ones shrink, keeping
            // their shape, e.g. 226 x 90 becomes 190 x 75, centred in the frame.
            const QSize shown = it->second.width() <= frame.width() && it->second.height() <= frame.height()
                                    ? it->second.size()
                                    : fitted;
            const QRect target(frame.center().x() - shown.width() / 2, frame.center().y() - shown.height() / 2,
                               shown.width(), shown.height());
            p.drawImage(target, it->second);
        }
        p.setPen(Qt::white);
        p.drawText(cell.adjusted(4, kCellHeight - 30, -4, -15), Qt::AlignLeft | Qt::AlignVCenter,
                   QString("%1(%2)%3").arg(spec.array).arg(spec.index).arg(
                       spec.role == game::PictureRole::Mask ? " mask" : ""));
        p.setPen(QColor(190, 196, 210));
        p.drawText(cell.adjusted(4, kCellHeight - 16, -4, -2), Qt::AlignLeft | Qt::AlignVCenter,
                   QString("%1  %2x%3").arg(spec.window).arg(spec.width).arg(spec.height));
    }
    p.end();
    return sheet;
}

}  // namespace artgen
