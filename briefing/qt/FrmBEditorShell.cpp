// The briefing editor's Qt shell: shows the window's control state and hands
// its controls' events to the window's logic.
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <map>
#include <vector>

#include "briefing/FrmBEditor.h"
#include "briefing/qt/BriefingShells.h"
#include "platform/FileText.h"
#include "platform/ShellWidgets.h"
#include "platform/TextOut.h"
#include "platform/VirtualKeys.h"

namespace briefing {

namespace {

using platform::DesignFont;
using platform::PlaceWidget;

// Only the WindowText role changes, which is the role QLabel draws its text with.
void SetTextColour(QWidget& widget, std::uint32_t colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    widget.setPalette(palette);
}

// An image control: its picture drawn stretched to the box, or at its own
// size from the top-left corner.
class PictureView final : public QWidget {
public:
    PictureView(const platform::ImageControl& design, QWidget* parent) : QWidget(parent), design_(design) {
        // Clicks pass through the picture to whatever lies beneath it, because these views are
        // made first and lie under every other control.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override { platform::PaintImageControl(*this, design_); }

private:
    // The view holds its own ImageControl, and SyncFromState never touches these views, so each
    // keeps the picture and box it had when the shell was made.
    platform::ImageControl design_;
};

class FrmBEditorShell final : public platform::FormShell {
public:
    explicit FrmBEditorShell(Forms& forms) : forms_(forms) {
        // The constructor reads the editor's state without checking Loaded, so the editor must be
        // loaded when the shell is made.
        FrmBEditor& logic = forms.frmbeditor();
        setObjectName("frmbeditor");
        setWindowTitle(FrmBEditor::kCaption);
        setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::MSWindowsFixedSizeDialogHint);
        setFixedSize(FrmBEditor::kScaleWidth, FrmBEditor::kScaleHeight);

        // Drawn first, so that every other control lies above them.
        for (std::size_t i = 0; i < logic.char_.size(); ++i) {
            auto* view = new PictureView(logic.char_[i], this);
            view->setObjectName(QString("char%1").arg(i));
            PlaceWidget(*view, logic.char_[i]);
        }

        list_ = new QListWidget(this);
        list_->setObjectName("listCommands");
        list_->installEventFilter(this);
        connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
            // Only the stored index changes here and no handler runs; SyncFromState blocks this
            // signal when it moves the row itself, so only the user's moves arrive.
            if (Loaded()) forms_.frmbeditor().listCommands.ListIndex = row;
        });
        // tabbed_ is ordered by TabIndex; emplace keeps the first widget for a TabIndex, so a
        // second control with the same TabIndex never joins the tab chain.
        tabbed_.emplace(logic.listCommands.TabIndex, list_);

        for (std::int16_t index : FrmBEditor::kCommandIndexes) {
            auto* button = new QPushButton(this);
            button->setObjectName(QString("cmdCommands%1").arg(index));
            // Long captions wrap inside the button, as designed.
            auto* caption = new QLabel(button);
            caption->setWordWrap(true);
            caption->setAlignment(Qt::AlignCenter);
            caption->setAttribute(Qt::WA_TransparentForMouseEvents);
            caption->setText(QString::fromStdString(logic.cmdCommands[static_cast<std::size_t>(index)].Caption));
            // The button has no text of its own, so the caption is given to accessibility tools
            // here.
            button->setAccessibleName(caption->text());
            connect(button, &QPushButton::clicked, this, [this, index] {
                Run([index](FrmBEditor& l) { l.cmdCommands_Click(index); });
            });
            commandButtons_.emplace(index, std::make_pair(button, caption));
            tabbed_.emplace(logic.cmdCommands[static_cast<std::size_t>(index)].TabIndex, button);
        }
        save_ = new QPushButton(QString::fromStdString(logic.cmdSave.Caption), this);
        save_->setObjectName("cmdSave");
        connect(save_, &QPushButton::clicked, this, [this] { Run([](FrmBEditor& l) { l.cmdSave_Click(); }); });
        tabbed_.emplace(logic.cmdSave.TabIndex, save_);
        levelName_ = new QPushButton(QString::fromStdString(logic.cmdLevelName.Caption), this);
        levelName_->setObjectName("cmdLevelName");
        connect(levelName_, &QPushButton::clicked, this,
                [this] { Run([](FrmBEditor& l) { l.cmdLevelName_Click(9); }); });
        tabbed_.emplace(logic.cmdLevelName.TabIndex, levelName_);

        for (std::size_t i = 0; i < logic.lblgen.size(); ++i) {
            auto* label = new QLabel(QString::fromStdString(logic.lblgen[i].Caption), this);
            label->setObjectName(QString("lblgen%1").arg(i));
            SetTextColour(*label, logic.lblgen[i].ForeColor);
            labels_.push_back(label);
        }
        for (std::size_t i = 0; i < logic.lblnum.size(); ++i) {
            auto* label = new QLabel(QString::fromStdString(logic.lblnum[i].Caption), this);
            label->setObjectName(QString("lblnum%1").arg(i));
            label->setFont(DesignFont(FrmBEditor::kNumberFontPoints, true));
            SetTextColour(*label, logic.lblnum[i].ForeColor);
            numbers_.push_back(label);
        }
        for (std::size_t i = 0; i < logic.chkHero.size(); ++i) {
            auto* box = new QCheckBox(QString::fromStdString(logic.chkHero[i].Caption), this);
            box->setObjectName(QString("chkHero%1").arg(i));
            platform::SetControlColours(*box, FrmBEditor::kCheckForeColor, FrmBEditor::kCheckBackColor);
            connect(box, &QCheckBox::toggled, this, [this, i](bool on) {
                // Stored as 1 or 0, and SyncFromState shows only Value == 1 as checked.
                if (Loaded()) forms_.frmbeditor().chkHero[i].Value = on ? 1 : 0;
            });
            checks_.push_back(box);
            tabbed_.emplace(logic.chkHero[i].TabIndex, box);
        }
        for (std::size_t i = 0; i < logic.txthero.size(); ++i) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QString("txthero%1").arg(i));
            // A MaxLength of 0 or less leaves QLineEdit's default length.
            if (logic.txthero[i].MaxLength > 0) box->setMaxLength(logic.txthero[i].MaxLength);
            // textEdited fires only for the user's typing, not for setText, so SyncFromState's
            // writes never come back into the state.
            connect(box, &QLineEdit::textEdited, this, [this, i](const QString& text) {
                if (Loaded()) platform::StoreTyped(forms_.frmbeditor().txthero[i].Text, text);
            });
            texts_.push_back(box);
            tabbed_.emplace(logic.txthero[i].TabIndex, box);
        }

        // Focus moves through the controls in their designed order; the
        // list has it when the window opens.
        QWidget* previous = nullptr;
        // The map yields widgets in ascending TabIndex, which chains them in the designed order.
        for (const auto& [tab, widget] : tabbed_) {
            widget->setFocusPolicy(Qt::StrongFocus);
            if (previous) setTabOrder(previous, widget);
            previous = widget;
        }
        list_->setFocus();
        // The widgets have no geometry or contents until this first sync.
        SyncFromState();
    }

    void SyncFromState() override {
        // The shell can outlive the editor's unload, and then there is nothing to show.
        if (!Loaded()) return;
        const FrmBEditor& logic = forms_.frmbeditor();

        PlaceWidget(*list_, logic.listCommands);
        QStringList items;
        for (const std::string& line : logic.listCommands.Items) items << platform::FileText(line);
        // The list is rebuilt only when some line differs, so equal contents keep their scroll
        // position; for example, five identical lines leave the widget untouched.
        bool same = list_->count() == items.size();
        for (int i = 0; same && i < items.size(); ++i) same = list_->item(i)->text() == items[i];
        if (!same) {
            // Without the blocker, clearing and refilling would move the current row and write
            // those passing rows into ListIndex.
            const QSignalBlocker block(list_);
            list_->clear();
            list_->addItems(items);
        }
        if (list_->currentRow() != logic.listCommands.ListIndex) {
            const QSignalBlocker block(list_);
            // A ListIndex of -1 leaves the list with no current row.
            list_->setCurrentRow(logic.listCommands.ListIndex);
        }

        for (const auto& [index, widgets] : commandButtons_) {
            const platform::CommandButton& state = logic.cmdCommands[static_cast<std::size_t>(index)];
            PlaceWidget(*widgets.first, state);
            // The caption sits 2 px inside the button on every side, so a 100x40 button gets a
            // 96x36 label at (2, 2).
            widgets.second->setGeometry(2, 2, state.Width - 4, state.Height - 4);
            widgets.second->setText(QString::fromStdString(state.Caption));
        }
        PlaceWidget(*save_, logic.cmdSave);
        save_->setText(QString::fromStdString(logic.cmdSave.Caption));
        PlaceWidget(*levelName_, logic.cmdLevelName);
        levelName_->setText(QString::fromStdString(logic.cmdLevelName.Caption));

        for (std::size_t i = 0; i < labels_.size(); ++i) SyncLabel(*labels_[i], logic.lblgen[i]);
        for (std::size_t i = 0; i < numbers_.size(); ++i) SyncLabel(*numbers_[i], logic.lblnum[i]);
        for (std::size_t i = 0; i < checks_.size(); ++i) {
            PlaceWidget(*checks_[i], logic.chkHero[i]);
            checks_[i]->setText(QString::fromStdString(logic.chkHero[i].Caption));
            const QSignalBlocker block(checks_[i]);
            // Any Value other than 1, such as 2, shows unchecked.
            checks_[i]->setChecked(logic.chkHero[i].Value == 1);
        }
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            PlaceWidget(*texts_[i], logic.txthero[i]);
            const QString text = platform::FileText(logic.txthero[i].Text);
            // Setting the text only when it differs keeps the cursor where the user left it,
            // because setText moves it to the end.
            if (texts_[i]->text() != text) {
                const QSignalBlocker block(texts_[i]);
                texts_[i]->setText(text);
            }
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor::fromRgb(FrmBEditor::kBackColor));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only key presses on the list reach the logic, and every event then goes on to
        // FormShell's filter.
        if (watched == list_ && event->type() == QEvent::KeyPress) {
            const platform::KeyInfo key = platform::TranslateKeyEvent(*static_cast<QKeyEvent*>(event));
            // Keys that TranslateKeyEvent marks as not to be delivered never reach
            // listCommands_KeyDown.
            if (key.Deliver) Run([key](FrmBEditor& l) { l.listCommands_KeyDown(key.KeyCode, key.Shift); });
        }
        return platform::FormShell::eventFilter(watched, event);
    }

    // The close box closes this window alone; what it wrote stays in the file.
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        // The editor is unloaded at once, and SyncAll lets the remaining shells show the change.
        forms_.Unload(FormId::frmbeditor);
        platform::FormShell::SyncAll();
    }

private:
    bool Loaded() const { return forms_.Loaded(FormId::frmbeditor); }

    template <class Handler>
    void Run(Handler handler) {
        // Events arriving after the editor is unloaded do nothing.
        if (!Loaded()) return;
        handler(forms_.frmbeditor());
        // Every shell is synced, since a handler may change other windows' state as well as this
        // one.
        platform::FormShell::SyncAll();
        // The window that asked takes the keyboard back once its boxes are
        // gone, whichever window the window manager would have chosen.
        if (isVisible() && !isActiveWindow()) activateWindow();
    }

    // Only the box and caption follow the state; the colour stays the one set at construction.
    static void SyncLabel(QLabel& label, const platform::LabelControl& state) {
        PlaceWidget(label, state);
        label.setText(QString::fromStdString(state.Caption));
    }

    Forms& forms_;
    QListWidget* list_ = nullptr;
    // Keyed by command index, each entry pairs a button with the wrapping label that shows its
    // caption.
    std::map<std::int16_t, std::pair<QPushButton*, QLabel*>> commandButtons_;
    QPushButton* save_ = nullptr;
    QPushButton* levelName_ = nullptr;
    std::vector<QLabel*> labels_;
    std::vector<QLabel*> numbers_;
    std::vector<QCheckBox*> checks_;
    std::vector<QLineEdit*> texts_;
    std::map<int, QWidget*> tabbed_;
};

}  // namespace

// The shell is made with no parent and handed to the caller.
platform::FormShell* MakeFrmBEditorShell(Forms& forms) { return new FrmBEditorShell(forms); }

}  // namespace briefing
