// The campaign window's Qt shell: draws the frames, shows the pictures and
// labels, and hands clicks and the close box to the window's logic.
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <functional>
#include <vector>

#include "briefing/FrmCampaign.h"
#include "briefing/qt/BriefingShells.h"
#include "platform/ShellWidgets.h"
#include "platform/TextOut.h"

namespace briefing {

namespace {

using platform::DesignFont;
using platform::PlaceWidget;

// The black kept between a description frame's lines and its text.
constexpr int kTextGap = 2;

// A click as controls know it: the left button pressed and released over the
// same control.
class Clickable {
public:
    std::function<void()> onClick;

protected:
    void Press(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }
    void Release(QWidget& self, QMouseEvent* event) {
        const bool click =
            pressed_ && event->button() == Qt::LeftButton && self.rect().contains(event->position().toPoint());
        pressed_ = false;
        if (click && onClick) onClick();
    }

private:
    bool pressed_ = false;
};

class PictureView final : public QWidget, public Clickable {
public:
    PictureView(const platform::ImageControl& design, QWidget* parent) : QWidget(parent), design_(design) {}

protected:
    void paintEvent(QPaintEvent*) override { platform::PaintImageControl(*this, design_); }
    void mousePressEvent(QMouseEvent* event) override { Press(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Release(*this, event); }

private:
    platform::ImageControl design_;
};

class ClickLabel final : public QLabel, public Clickable {
public:
    explicit ClickLabel(QWidget* parent) : QLabel(parent) {}

protected:
    void mousePressEvent(QMouseEvent* event) override { Press(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Release(*this, event); }
};

// The green frames of the pictures and descriptions, drawn over every
// control: the pictures and the descriptions' text reach over their frames'
// lines, which must still show whole. They are shapes, so clicks pass through
// them to the control beneath.
class FrameLayer final : public QWidget {
public:
    FrameLayer(Forms& forms, QWidget* parent) : QWidget(parent), forms_(forms) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!forms_.Loaded(FormId::frmCampaign)) return;
        QPainter painter(this);
        const int w = FrmCampaign::kBorderWidth;
        for (const platform::ShapeControl& frame : forms_.frmCampaign().shpborder) {
            if (!frame.Visible) continue;
            painter.setPen(QPen(QColor::fromRgb(frame.BorderColor), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            // A wide border lies inside the shape's box.
            painter.drawRect(QRectF(frame.Left + w / 2.0, frame.Top + w / 2.0, frame.Width - w, frame.Height - w));
        }
    }

private:
    Forms& forms_;
};

class FrmCampaignShell final : public platform::FormShell {
public:
    explicit FrmCampaignShell(Forms& forms) : forms_(forms) {
        FrmCampaign& logic = forms.frmCampaign();
        setObjectName("frmCampaign");
        setWindowTitle(FrmCampaign::kCaption);
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
        setFixedSize(FrmCampaign::kScaleWidth, FrmCampaign::kScaleHeight);

        for (std::size_t i = 0; i < logic.imgtank.size(); ++i) {
            auto* view = new PictureView(logic.imgtank[i], this);
            view->setObjectName(QString("imgtank%1").arg(i));
            const auto index = static_cast<std::int16_t>(i);
            view->onClick = [this, index] { Run([index](FrmCampaign& l) { l.imgtank_Click(index); }); };
            pictures_.push_back(view);
        }
        for (std::size_t i = 0; i < logic.lbldesc.size(); ++i) {
            auto* label = new QLabel(this);
            label->setObjectName(QString("lbldesc%1").arg(i));
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // The label fills its frame's box but for the bottom line, and the
            // frame lies over it: the text keeps inside the frame's lines, or
            // they would hide the first letter of every line, and a gap of
            // black inside them, or its letters would merge into them.
            const int inset = FrmCampaign::kBorderWidth + kTextGap;
            label->setContentsMargins(inset, inset, inset, 0);
            descriptions_.push_back(label);
        }
        const QFont buttonFont = DesignFont(FrmCampaign::kButtonFontPoints, true);
        back_ = new ClickLabel(this);
        back_->setObjectName("lblback");
        back_->setFont(buttonFont);
        back_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        back_->onClick = [this] { Run([](FrmCampaign& l) { l.lblback_Click(); }); };
        load_ = new QLabel(this);
        load_->setObjectName("Label1");
        load_->setFont(buttonFont);
        load_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Made last, so that it lies above the controls made before it.
        auto* frames = new FrameLayer(forms, this);
        frames->setObjectName("frames");
        frames->setGeometry(rect());
        SyncFromState();
    }

    void SyncFromState() override {
        if (!forms_.Loaded(FormId::frmCampaign)) return;
        const FrmCampaign& logic = forms_.frmCampaign();
        for (std::size_t i = 0; i < pictures_.size(); ++i) PlaceWidget(*pictures_[i], logic.imgtank[i]);
        for (std::size_t i = 0; i < descriptions_.size(); ++i) SyncLabel(*descriptions_[i], logic.lbldesc[i]);
        SyncLabel(*back_, logic.lblback);
        SyncLabel(*load_, logic.Label1);
        update();
    }

protected:
    // The buttons' rounded frames are shapes: drawn on the window, taking no
    // mouse events. Nothing reaches over them.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor::fromRgb(FrmCampaign::kBackColor));
        if (!forms_.Loaded(FormId::frmCampaign)) return;
        for (const platform::ShapeControl& frame : forms_.frmCampaign().Shape1) {
            if (!frame.Visible) continue;
            painter.setPen(QPen(QColor::fromRgb(frame.BorderColor), 1));
            const int radius = std::min(frame.Width, frame.Height) / 4;
            painter.drawRoundedRect(QRect(frame.Left, frame.Top, frame.Width - 1, frame.Height - 1), radius, radius);
        }
    }

    // Closing does what "< Back" does: the window is hidden, not unloaded.
    void closeEvent(QCloseEvent* event) override {
        std::int16_t cancel = 0;
        if (forms_.Loaded(FormId::frmCampaign)) forms_.frmCampaign().Form_QueryUnload(cancel);
        if (cancel) {
            event->ignore();
        } else {
            event->accept();
            forms_.Unload(FormId::frmCampaign);
        }
        platform::FormShell::SyncAll();
    }

private:
    template <class Handler>
    void Run(Handler handler) {
        if (!forms_.Loaded(FormId::frmCampaign)) return;
        handler(forms_.frmCampaign());
        platform::FormShell::SyncAll();
    }

    static void SyncLabel(QLabel& label, const platform::LabelControl& state) {
        PlaceWidget(label, state);
        const QString caption = QString::fromStdString(state.Caption);
        if (label.text() != caption) label.setText(caption);
        QPalette palette = label.palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgb(state.ForeColor));
        label.setPalette(palette);
    }

    Forms& forms_;
    std::vector<PictureView*> pictures_;
    std::vector<QLabel*> descriptions_;
    ClickLabel* back_ = nullptr;
    QLabel* load_ = nullptr;
};

}  // namespace

platform::FormShell* MakeFrmCampaignShell(Forms& forms) { return new FrmCampaignShell(forms); }

}  // namespace briefing
