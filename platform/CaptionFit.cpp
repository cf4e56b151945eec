#include "platform/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QChildEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <algorithm>
#include <optional>

namespace platform {

namespace {

constexpr const char* kUnfitted = "zentrobKeepsFont";

int StretchOf(const QFont& font) { return font.stretch() == QFont::AnyStretch ? 100 : font.stretch(); }

QFont Narrowed(QFont font, int stretch) {
    font.setStretch(stretch);
    return font;
}

// What a captioned control shows: its text, the room it has for it and how
// that text is laid out.
struct Caption {
    QString text;
    QSize room;
    int flags = 0;
};

std::optional<Caption> LabelCaption(const QLabel& label) {
    const QString text = label.text();
    if (text.isEmpty()) return std::nullopt;
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) return std::nullopt;
    const int m = label.margin();
    return Caption{text, label.contentsRect().adjusted(m, m, -m, -m).size(),
                   label.wordWrap() ? int(Qt::TextWordWrap) : 0};
}

std::optional<Caption> ButtonCaption(const QAbstractButton& button) {
    const QString text = button.text();
    if (text.isEmpty()) return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(&button)) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (const auto* push = qobject_cast<const QPushButton*>(&button); push && push->autoDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    return Caption{text, room.size(), Qt::TextShowMnemonic};
}

std::optional<Caption> CaptionOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return LabelCaption(*label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return ButtonCaption(*button);
    return std::nullopt;
}

// Watches a window and every widget that comes into it, and fits a captioned
// widget's font just before it paints, so that whatever changed its text, box
// or font since, the caption is shown fitted.
class CaptionFitter final : public QObject {
public:
    explicit CaptionFitter(QWidget& window) : QObject(&window) { Watch(window); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            Watch(*static_cast<QChildEvent*>(event)->child());
        } else if (event->type() == QEvent::Paint) {
            // Dialogs the window opens lay out their own captions.
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->window() == parent()) Fit(*widget);
        }
        return false;
    }

private:
    // What a widget was last fitted for and in which stretch.
    struct Fitted {
        Caption caption;
        QFont design;      // the widget's font as it would be without fitting
        int applied = 0;   // the stretch the fitting gave it
    };

    void Watch(QObject& object) {
        if (!object.isWidgetType()) return;
        object.installEventFilter(this);
        for (QObject* child : object.children()) Watch(*child);
    }

    void Fit(QWidget& widget) {
        if (widget.property(kUnfitted).toBool()) return;
        const std::optional<Caption> caption = CaptionOf(widget);
        if (!caption) return;
        const QFont current = widget.font();
        auto known = fitted_.find(&widget);
        // A font the widget was given since it was last fitted is its design
        // from now on; otherwise the design is what it had before fitting.
        QFont design = current;
        if (known != fitted_.end() && current.stretch() == known->applied) design.setStretch(known->design.stretch());
        if (known != fitted_.end() && known->design == design && known->caption.text == caption->text &&
            known->caption.room == caption->room && known->caption.flags == caption->flags)
            return;

        const QFont shown = FittedFont(design, caption->text, caption->room, caption->flags);
        if (shown.stretch() != current.stretch()) widget.setFont(shown);
        if (known == fitted_.end()) {
            known = fitted_.insert(&widget, {});
            connect(&widget, &QObject::destroyed, this, [this](QObject* gone) { fitted_.remove(gone); });
        }
        *known = Fitted{*caption, design, shown.stretch()};
    }

    QHash<const QObject*, Fitted> fitted_;
};

}  // namespace

QSize TextSize(const QFont& font, const QString& text, int width, int flags) {
    constexpr int kUnbounded = 1 << 16;
    const QFontMetrics metrics(font);
    const int align = Qt::AlignLeft | Qt::AlignTop;
    const QRect laidOut = metrics.boundingRect(QRect(0, 0, width, kUnbounded), flags | align, text);
    // Lines are laid out a little further apart than their letters reach;
    // below the last line that gap is empty.
    const int gap = metrics.boundingRect(QRect(0, 0, kUnbounded, kUnbounded), align, "X").height() - metrics.height();
    return {laidOut.width(), laidOut.height() - std::max(gap, 0)};
}

bool TextFits(const QFont& font, const QString& text, QSize room, int flags) {
    const QSize needed = TextSize(font, text, room.width(), flags);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

QFont FittedFont(const QFont& font, const QString& text, QSize room, int flags) {
    if (TextFits(font, text, room, flags)) return font;
    if (!(flags & Qt::TextWordWrap) && !TextFits(font, text, QSize(QWIDGETSIZE_MAX, room.height()), flags))
        return font;
    // The widest stretch that fits: narrower always takes less room.
    int fits = kNarrowestStretch;
    int tooWide = StretchOf(font);
    while (tooWide - fits > 1) {
        const int middle = (fits + tooWide) / 2;
        if (TextFits(Narrowed(font, middle), text, room, flags)) fits = middle;
        else tooWide = middle;
    }
    return Narrowed(font, fits);
}

void FitCaptionsOf(QWidget& window) { new CaptionFitter(window); }

void KeepFontUnfitted(QWidget& widget) { widget.setProperty(kUnfitted, true); }

}  // namespace platform
