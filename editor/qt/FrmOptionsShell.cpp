// The options window on screen: its menu bar over a drawing area that holds
// the designed controls. Every event goes to the window's logic; the widgets
// then show the logic's state again.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <array>
#include <functional>

#include "editor/FrmOptions.h"
#include "editor/qt/EditorShells.h"
#include "platform/FileText.h"
#include "platform/ShellWidgets.h"
#include "platform/TextOut.h"

namespace editor {

namespace {

QString Text(const std::string& s) { return platform::FileText(s); }

using platform::PlaceWidget;

// A palette picture: a left click on it chooses its type.
class PaletteImage final : public QLabel {
public:
    PaletteImage(QWidget* parent, std::function<void()> onClick) : QLabel(parent), onClick_(std::move(onClick)) {
        setFocusPolicy(Qt::NoFocus);
    }

    void Show(const platform::ImageControl& state) {
        if (state.Picture != shown_) {
            shown_ = state.Picture;
            setPixmap(shown_ ? QPixmap::fromImage(shown_->Image()) : QPixmap());
        }
        PlaceWidget(*this, state);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }
    // A click is a left press and release over the same picture.
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        pressed_ = false;
        event->accept();
        if (click) onClick_();
    }

private:
    std::function<void()> onClick_;
    const platform::Surface* shown_ = nullptr;
    bool pressed_ = false;
};

// The drawing area: the window's lines are drawn on it, beneath every control.
class DrawingArea final : public QWidget {
public:
    DrawingArea(QWidget* parent, Forms& forms) : QWidget(parent), forms_(forms) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (const platform::LineControl& line : forms_.frmoptions().Line) {
            if (!line.Visible) continue;
            painter.setPen(QPen(QColor::fromRgba(line.BorderColor), 1));
            painter.drawLine(line.X1, line.Y1, line.X2, line.Y2);
        }
    }

private:
    Forms& forms_;
};

class FrmOptionsShell final : public platform::FormShell {
public:
    explicit FrmOptionsShell(Forms& forms);
    void SyncFromState() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrmOptions& State() { return forms_.frmoptions(); }
    // Runs a handler of the window, then brings every window up to date.
    void Forward(const std::function<void(FrmOptions&)>& handler);
    QAction* AddItem(QMenu* menu, const MenuCommand FrmOptions::*item, const char* name,
                     void (FrmOptions::*handler)());

    Forms& forms_;
    QMenuBar* menuBar_ = nullptr;
    DrawingArea* area_ = nullptr;
    std::array<QLabel*, 6> lblmisc_{};
    QComboBox* c_Type_ = nullptr;
    QScrollBar* c_Length_ = nullptr;
    QCheckBox* chkAl_ = nullptr;
    QLineEdit* txtfilename_ = nullptr;
    QLineEdit* txtnextfile_ = nullptr;
    QLineEdit* txtbg_ = nullptr;
    QPushButton* cmdclearmap_ = nullptr;
    std::array<PaletteImage*, FrmOptions::kPaletteSize> enemy_{};
    struct MenuBinding {
        QAction* action;
        const MenuCommand FrmOptions::*item;
    };
    std::vector<MenuBinding> menuItems_;
    struct TextBinding {
        QLineEdit* widget;
        const char* name;
        platform::TextBox FrmOptions::*box;
    };
    std::array<TextBinding, 3> textBoxes_{};
};

FrmOptionsShell::FrmOptionsShell(Forms& forms) : forms_(forms) {
    FrmOptions& state = State();
    setObjectName("frmoptions");
    setWindowTitle(FrmOptions::kCaption);
    // A fixed tool window: a small caption with a close box, nothing to
    // minimise, maximise or resize.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName("menubar");
    menuBar_->setNativeMenuBar(false);
    QMenu* file = menuBar_->addMenu(Text(state.mnufile.Caption));
    file->setObjectName("mnufile");
    AddItem(file, &FrmOptions::mnuopen, "mnuopen", &FrmOptions::mnuopen_Click);
    AddItem(file, &FrmOptions::mnusave, "mnusave", &FrmOptions::mnusave_Click);
    AddItem(file, &FrmOptions::mnuexit, "mnuexit", &FrmOptions::mnuexit_Click);
    QMenu* level = menuBar_->addMenu(Text(state.mnulevel.Caption));
    level->setObjectName("mnulevel");
    AddItem(level, &FrmOptions::mnuoptions, "mnuoptions", &FrmOptions::mnuoptions_Click);
    AddItem(level, &FrmOptions::mnuenemies, "mnuenemies", &FrmOptions::mnuenemies_Click);
    AddItem(level, &FrmOptions::mnubrief, "mnubrief", &FrmOptions::mnubrief_Click);
    AddItem(level, &FrmOptions::mnuBoss, "mnuBoss", &FrmOptions::mnuBoss_Click);
    menuItems_.push_back({file->menuAction(), &FrmOptions::mnufile});
    menuItems_.push_back({level->menuAction(), &FrmOptions::mnulevel});

    const int barHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, FrmOptions::kScaleWidth, barHeight);
    area_ = new DrawingArea(this, forms_);
    area_->setObjectName("drawingArea");
    area_->setGeometry(0, barHeight, FrmOptions::kScaleWidth, FrmOptions::kScaleHeight);
    setFixedSize(FrmOptions::kScaleWidth, barHeight + FrmOptions::kScaleHeight);

    // Pictures first and labels over them, then the controls that take the
    // focus above both, as windowed controls stand above drawn ones.
    for (int i = 0; i < FrmOptions::kPaletteSize; ++i) {
        auto* image = new PaletteImage(area_, [this, i] { Forward([i](FrmOptions& o) { o.enemy_Click(i); }); });
        image->setObjectName(QString("enemy%1").arg(i));
        enemy_[static_cast<std::size_t>(i)] = image;
    }
    for (std::size_t i = 0; i < lblmisc_.size(); ++i) {
        auto* label = new QLabel(area_);
        label->setObjectName(QString("lblmisc%1").arg(i));
        label->setAutoFillBackground(true);
        if (i == 4) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lblmisc_[i] = label;
    }

    c_Type_ = new QComboBox(area_);
    c_Type_->setObjectName("c_Type");
    c_Type_->setEditable(true);
    c_Type_->setInsertPolicy(QComboBox::NoInsert);
    c_Type_->setCompleter(nullptr);  // typed text stays as typed
    for (const std::string& item : state.c_Type.Items) c_Type_->addItem(Text(item));
    c_Type_->setCurrentIndex(-1);
    // Typing changes the text only; choosing from the list runs the handler.
    // Enter in the box would choose a matching item: it does nothing here.
    c_Type_->lineEdit()->installEventFilter(this);
    connect(c_Type_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        platform::StoreTyped(State().c_Type.Text, text);
    });
    connect(c_Type_, &QComboBox::activated, this, [this](int index) {
        const std::string text = platform::TypedBytes(c_Type_->itemText(index));
        Forward([&text](FrmOptions& o) {
            o.c_Type.Text = text;
            o.c_Type_Click();
        });
    });

    txtfilename_ = new QLineEdit(area_);
    txtbg_ = new QLineEdit(area_);
    c_Length_ = new QScrollBar(Qt::Horizontal, area_);
    c_Length_->setObjectName("c_Length");
    // The value changes on arrow and track clicks and when a dragged thumb is
    // let go, not while it is dragged.
    c_Length_->setTracking(false);
    connect(c_Length_, &QScrollBar::valueChanged, this, [this](int value) {
        if (State().c_Length.Value == value) return;
        Forward([value](FrmOptions& o) {
            o.c_Length.Value = value;
            o.c_Length_Change();
        });
    });
    cmdclearmap_ = new QPushButton(area_);
    cmdclearmap_->setObjectName("cmdclearmap");
    connect(cmdclearmap_, &QPushButton::clicked, this, [this] { Forward(&FrmOptions::cmdclearmap_Click); });
    chkAl_ = new QCheckBox(area_);
    chkAl_->setObjectName("chkAl");
    chkAl_->setAutoFillBackground(true);  // a box of its own over the pictures
    connect(chkAl_, &QCheckBox::clicked, this, [this](bool checked) {
        Forward([checked](FrmOptions& o) { o.chkAl.Value = checked ? 1 : 0; });
    });
    txtnextfile_ = new QLineEdit(area_);

    textBoxes_ = {{{txtfilename_, "txtfilename", &FrmOptions::txtfilename},
                   {txtnextfile_, "txtnextfile", &FrmOptions::txtnextfile},
                   {txtbg_, "txtbg", &FrmOptions::txtbg}}};
    for (const TextBinding& binding : textBoxes_) {
        binding.widget->setObjectName(binding.name);
        const auto member = binding.box;
        connect(binding.widget, &QLineEdit::textEdited, this,
                [this, member](const QString& text) { platform::StoreTyped((State().*member).Text, text); });
    }

    // Focus order as designed: type, file name, music, length, Clear Map,
    // align, next file.
    QWidget* const order[] = {c_Type_, txtfilename_, txtbg_, c_Length_, cmdclearmap_, chkAl_, txtnextfile_};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    c_Length_->setFocusPolicy(Qt::StrongFocus);
    menuBar_->setFocusPolicy(Qt::NoFocus);

    SyncFromState();
}

QAction* FrmOptionsShell::AddItem(QMenu* menu, const MenuCommand FrmOptions::*item, const char* name,
                                  void (FrmOptions::*handler)()) {
    const MenuCommand& state = State().*item;
    QAction* action = menu->addAction(Text(state.Caption));
    action->setObjectName(name);
    action->setCheckable(state.Checked);
    action->setChecked(state.Checked);
    connect(action, &QAction::triggered, this, [this, handler] { Forward(handler); });
    menuItems_.push_back({action, item});
    return action;
}

void FrmOptionsShell::Forward(const std::function<void(FrmOptions&)>& handler) {
    if (forms_.ProgramEnding()) return;
    handler(State());
    platform::FormShell::SyncAll();
}

void FrmOptionsShell::SyncFromState() {
    if (forms_.ProgramEnding() || !forms_.Loaded(FormId::frmoptions)) return;
    FrmOptions& state = State();

    for (const MenuBinding& binding : menuItems_) {
        const MenuCommand& item = state.*binding.item;
        binding.action->setText(Text(item.Caption));
        binding.action->setVisible(item.Visible);
        binding.action->setEnabled(item.Enabled);
        // The check mark is the designed one: choosing the item does not move it.
        if (binding.action->isCheckable()) binding.action->setChecked(item.Checked);
    }

    for (std::size_t i = 0; i < enemy_.size(); ++i) enemy_[i]->Show(state.enemy[i]);
    for (std::size_t i = 0; i < lblmisc_.size(); ++i) {
        const platform::LabelControl& label = state.lblmisc[i];
        if (lblmisc_[i]->text() != Text(label.Caption)) lblmisc_[i]->setText(Text(label.Caption));
        PlaceWidget(*lblmisc_[i], label);
    }

    {
        const QSignalBlocker block(c_Type_);
        const QString text = Text(state.c_Type.Text);
        if (c_Type_->currentText() != text) {
            // The list marks the item the text names, none for other text, so
            // the arrow keys step on from there.
            c_Type_->setCurrentIndex(c_Type_->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
            c_Type_->setEditText(text);
        }
        PlaceWidget(*c_Type_, state.c_Type);
    }
    {
        const QSignalBlocker block(c_Length_);
        platform::ShowScrollBar(*c_Length_, state.c_Length);
    }
    {
        const QSignalBlocker block(chkAl_);
        chkAl_->setText(Text(state.chkAl.Caption));
        chkAl_->setChecked(state.chkAl.Value == 1);
        PlaceWidget(*chkAl_, state.chkAl);
    }
    for (const TextBinding& binding : textBoxes_) {
        const QSignalBlocker block(binding.widget);
        const platform::TextBox& box = state.*binding.box;
        if (binding.widget->text() != Text(box.Text)) binding.widget->setText(Text(box.Text));
        PlaceWidget(*binding.widget, box);
    }
    cmdclearmap_->setText(Text(state.cmdclearmap.Caption));
    PlaceWidget(*cmdclearmap_, state.cmdclearmap);
    area_->update();
}

bool FrmOptionsShell::eventFilter(QObject* watched, QEvent* event) {
    if (watched == c_Type_->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return platform::FormShell::eventFilter(watched, event);
}

// The close box ends the program, as the window's unload does.
void FrmOptionsShell::closeEvent(QCloseEvent* event) {
    event->accept();
    State().Form_Unload();
}

}  // namespace

platform::FormShell* MakeFrmOptionsShell(Forms& forms) { return new FrmOptionsShell(forms); }

}  // namespace editor
