// The boss editor window's Qt shell: shows the window's plain state and
// forwards its controls' events to FrmBossEditor.
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <functional>

#include "editor/BossEditorDesign.h"
#include "editor/FrmBossEditor.h"
#include "editor/qt/EditorShells.h"
#include "platform/FileText.h"
#include "platform/ShellWidgets.h"
#include "platform/Surface.h"

namespace editor {

namespace {

QColor ToQColor(std::uint32_t argb) { return QColor::fromRgba(argb); }


// The picture box: paints its picture and reports presses of any button.
class PictureBox final : public QWidget {
public:
    explicit PictureBox(QWidget* parent) : QWidget(parent) {}
    const platform::Surface* picture = nullptr;
    std::function<void(QMouseEvent&)> onMouseDown;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!picture) return;
        QPainter painter(this);
        painter.drawImage(0, 0, picture->Image());
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (onMouseDown) onMouseDown(*event);
    }
};

int ButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return 1;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}

int ShiftCode(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

class FrmBossEditorShell final : public platform::FormShell {
public:
    // Builds every widget from the window's logic, which must be loaded at this point, then calls
    // SyncFromState once so each widget takes its place, text and state before the window is first
    // shown.
    explicit FrmBossEditorShell(Forms& forms) : forms_(forms) {
        FrmBossEditor& logic = forms_.frmBossEditor();
        setObjectName("frmBossEditor");
        setWindowTitle(QString::fromStdString(logic.Caption));
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
        setFixedSize(logic.ScaleWidth, logic.ScaleHeight);
        // The window's own ground is filled with the logic's BackColor; without autofill the
        // palette colour would not be painted.
        QPalette back = palette();
        back.setColor(QPalette::Window, ToQColor(logic.BackColor));
        setPalette(back);
        setAutoFillBackground(true);

        for (std::size_t i = 0; i < lblgen_.size(); ++i) {
            auto* label = new QLabel(this);
            label->setObjectName(QString("lblgen%1").arg(i));
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // A transparent label fills no ground, so the window's colour shows through it.
            label->setAutoFillBackground(!logic.lblgen[i].BackTransparent);
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, ToQColor(logic.lblgen[i].ForeColor));
            p.setColor(QPalette::Window, ToQColor(logic.lblgen[i].BackColor));
            label->setPalette(p);
            lblgen_[i] = label;
        }

        BossList_ = new QListWidget(this);
        BossList_->setObjectName("BossList");
        // SyncList's setCurrentRow emits this signal too; syncing_ keeps that echo from writing
        // the row back into the logic. A change made by the author only stores ListIndex and runs
        // no handler or SyncAll.
        connect(BossList_, &QListWidget::currentRowChanged, this, [this](int row) {
            if (syncing_) return;
            if (FrmBossEditor* l = Logic()) l->BossList.ListIndex = row;
        });

        for (std::size_t i = 0; i < cmdCommands_.size(); ++i) {
            // Each button captures its own index, so button 2 calls cmdCommands_Click(2).
            cmdCommands_[i] = MakeButton(QString("cmdCommands%1").arg(i), [i](FrmBossEditor& l) {
                l.cmdCommands_Click(static_cast<std::int16_t>(i));
            });
        }
        for (std::size_t i = 0; i < txtprojectiles_.size(); ++i) {
            auto* box = new QPlainTextEdit(this);
            box->setObjectName(QString("txtprojectiles%1").arg(i));
            // The boxes never scroll; text beyond their size is cut off.
            box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            txtprojectiles_[i] = box;
        }
        for (std::size_t i = 0; i < cmdTargetArea_.size(); ++i) {
            cmdTargetArea_[i] = MakeButton(QString("cmdTargetArea%1").arg(i), [i](FrmBossEditor& l) {
                l.cmdTargetArea_Click(static_cast<std::int16_t>(i));
            });
        }

        imgBoss_ = new PictureBox(this);
        imgBoss_->setObjectName("imgBoss");
        // A press of any button is passed on, with code 0 for buttons other than left, right and
        // middle. Every window is synced afterwards even when this window's logic is already gone.
        imgBoss_->onMouseDown = [this](QMouseEvent& event) {
            if (FrmBossEditor* l = Logic()) {
                const QPointF at = event.position();
                l->imgBoss_MouseDown(ButtonCode(event.button()), ShiftCode(event.modifiers()),
                                     static_cast<float>(at.x()), static_cast<float>(at.y()));
            }
            platform::FormShell::SyncAll();
        };

        for (std::size_t i = 0; i < txtgen_.size(); ++i) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QString("txtgen%1").arg(i));
            // textEdited fires only for the author's typing, not for setText in SyncFromState, so
            // storing the text here cannot loop back.
            connect(box, &QLineEdit::textEdited, this, [this, i](const QString& text) {
                if (FrmBossEditor* l = Logic()) platform::StoreTyped(l->txtgen[i].Text, text);
                platform::FormShell::SyncAll();
            });
            txtgen_[i] = box;
        }

        chkBossLevel_ = new QCheckBox(this);
        chkBossLevel_->setObjectName("chkBossLevel");
        platform::SetControlColours(*chkBossLevel_, boss_design::kLabelColor, logic.BackColor);
        // clicked, unlike toggled, is not raised by setChecked during a sync.
        connect(chkBossLevel_, &QCheckBox::clicked, this, [this](bool checked) {
            if (FrmBossEditor* l = Logic()) l->chkBossLevel.Value = checked ? 1 : 0;
            platform::FormShell::SyncAll();
        });

        cmdSave_ = MakeButton("cmdSave", [](FrmBossEditor& l) { l.cmdSave_Click(); });

        SyncFromState();
    }

    // Each widget is set only when it differs from the logic, so a sync that changes nothing sets
    // no text or selection and moves no caret.
    void SyncFromState() override {
        FrmBossEditor* logic = Logic();
        if (!logic) return;
        syncing_ = true;
        const QString title = QString::fromStdString(logic->Caption);
        if (windowTitle() != title) setWindowTitle(title);
        for (std::size_t i = 0; i < lblgen_.size(); ++i) {
            platform::PlaceWidget(*lblgen_[i], logic->lblgen[i]);
            SetText(lblgen_[i], logic->lblgen[i].Caption);
        }
        SyncList(logic->BossList);
        for (std::size_t i = 0; i < cmdCommands_.size(); ++i) SyncButton(cmdCommands_[i], logic->cmdCommands[i]);
        for (std::size_t i = 0; i < txtprojectiles_.size(); ++i) {
            const platform::TextBox& state = logic->txtprojectiles[i];
            platform::PlaceWidget(*txtprojectiles_[i], state);
            // The selection flags are set only when a box becomes locked.
            if (txtprojectiles_[i]->isReadOnly() != state.Locked) {
                txtprojectiles_[i]->setReadOnly(state.Locked);
                // Locked text can still be selected and copied, by mouse and keys.
                if (state.Locked) {
                    txtprojectiles_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                                                Qt::TextSelectableByKeyboard);
                }
            }
            QString text = QString::fromStdString(state.Text);
            // Line breaks are stored as CR LF but the widget reports LF; converting first lets the
            // comparison below match, otherwise every sync would reset the text and the caret.
            text.replace("\r\n", "\n");
            if (txtprojectiles_[i]->toPlainText() != text) txtprojectiles_[i]->setPlainText(text);
        }
        for (std::size_t i = 0; i < cmdTargetArea_.size(); ++i) SyncButton(cmdTargetArea_[i], logic->cmdTargetArea[i]);
        platform::PlaceWidget(*imgBoss_, logic->imgBoss);
        // Pointers are compared, not pixels: a picture changed in place keeps its pointer and is
        // not repainted here.
        if (imgBoss_->picture != logic->imgBoss.Picture) {
            imgBoss_->picture = logic->imgBoss.Picture;
            imgBoss_->update();
        }
        for (std::size_t i = 0; i < txtgen_.size(); ++i) {
            const platform::TextBox& state = logic->txtgen[i];
            platform::PlaceWidget(*txtgen_[i], state);
            // The widget's own limit is 32767 characters: "no limit" in practice.
            const int limit = state.MaxLength > 0 ? state.MaxLength : 32767;
            if (txtgen_[i]->maxLength() != limit) txtgen_[i]->setMaxLength(limit);
            if (txtgen_[i]->isReadOnly() != state.Locked) txtgen_[i]->setReadOnly(state.Locked);
            const QString text = platform::FileText(state.Text);
            if (txtgen_[i]->text() != text) txtgen_[i]->setText(text);
        }
        platform::PlaceWidget(*chkBossLevel_, logic->chkBossLevel);
        SetText(chkBossLevel_, logic->chkBossLevel.Caption);
        // Only Value 1 shows a check; any other value shows the box clear.
        if (chkBossLevel_->isChecked() != (logic->chkBossLevel.Value == 1))
            chkBossLevel_->setChecked(logic->chkBossLevel.Value == 1);
        SyncButton(cmdSave_, logic->cmdSave);
        syncing_ = false;
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        // Closing unloads this window alone. The owner destroys the logic now
        // and this shell later; until then the shell shows nothing of it.
        event->accept();
        // closed_ is set before the unload so that Logic() already returns nullptr for any event
        // that arrives while the window is being unloaded.
        closed_ = true;
        forms_.Unload(FormId::frmBossEditor);
        platform::FormShell::SyncAll();
    }

private:
    // The window's logic, or nullptr once this shell's window was unloaded.
    FrmBossEditor* Logic() {
        // The closed_ flag covers the time after this shell's window was unloaded, while the
        // Loaded check covers logic unloaded by any other path.
        if (closed_ || !forms_.Loaded(FormId::frmBossEditor)) return nullptr;
        return &forms_.frmBossEditor();
    }

    // The handler runs only while the logic is live, and every window is synced after each click
    // either way.
    QPushButton* MakeButton(const QString& name, std::function<void(FrmBossEditor&)> handler) {
        auto* button = new QPushButton(this);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, [this, handler = std::move(handler)] {
            if (FrmBossEditor* l = Logic()) handler(*l);
            platform::FormShell::SyncAll();
        });
        return button;
    }

    // Setting only a changed text keeps an unchanged caption from being set again on every sync.
    template <class Widget>
    static void SetText(Widget* widget, const std::string& text) {
        const QString q = QString::fromStdString(text);
        if (widget->text() != q) widget->setText(q);
    }

    static void SyncButton(QPushButton* button, const platform::CommandButton& state) {
        platform::PlaceWidget(*button, state);
        SetText(button, state.Caption);
    }

    // The list only grows by a line at its end or loses its last line, so a
    // full rebuild is needed only when the lines no longer match.
    void SyncList(const platform::ListBox& state) {
        platform::PlaceWidget(*BossList_, state);
        const int want = static_cast<int>(state.Items.size());
        int have = BossList_->count();
        auto same = [&](int row) {
            return BossList_->item(row)->text() == platform::FileText(state.Items[static_cast<std::size_t>(row)]);
        };
        // For example, with 3 rows shown and 4 wanted whose third line still matches, only the
        // fourth is added. With 4 shown and 3 wanted, or a changed last line, the list is emptied
        // and all lines are added anew.
        if (have > want || (have > 0 && !same(have - 1))) {
            BossList_->clear();
            have = 0;
        }
        for (int row = have; row < want; ++row)
            BossList_->addItem(platform::FileText(state.Items[static_cast<std::size_t>(row)]));
        // This runs while syncing_ is set, so the row change it raises is not stored back into
        // ListIndex.
        if (BossList_->currentRow() != state.ListIndex) BossList_->setCurrentRow(state.ListIndex);
    }

    Forms& forms_;
    // Once set, this is never cleared: this shell then never reaches the logic again, even if the
    // window is loaded anew.
    bool closed_ = false;
    bool syncing_ = false;
    // Each array element i shows element i of the logic's array of the same name; the sync loops
    // index the logic with the shell's sizes.
    std::array<QLabel*, 16> lblgen_{};
    QListWidget* BossList_ = nullptr;
    std::array<QPushButton*, 13> cmdCommands_{};
    std::array<QPlainTextEdit*, 3> txtprojectiles_{};
    std::array<QPushButton*, 5> cmdTargetArea_{};
    PictureBox* imgBoss_ = nullptr;
    std::array<QLineEdit*, 3> txtgen_{};
    QCheckBox* chkBossLevel_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
};

}  // namespace

platform::FormShell* MakeFrmBossEditorShell(Forms& forms) { return new FrmBossEditorShell(forms); }

}  // namespace editor
