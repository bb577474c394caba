/*
 * Builds the lesson editor's main window and keeps its actions in step with the edited state. The
 * window is a three-pane splitter: the lesson list with its buttons, the scrolling lesson form,
 * and the scrolling preview with the reading picker. buildActions registers each action in the
 * actions hash under a key. buildMenus and updateTitleAndActions look actions up by those keys, so
 * the constructor must build widgets, then actions, then menus before anything reads them. The
 * undo stack's signals recompute enablement and the status line after every change. Closing the
 * window first asks whether to save.
 */
#include "EditorWindow.h"

#include "Dialogs.h"
#include "EditorMessages.h"
#include "ReadingPicker.h"
#include "RecordingPanel.h"
#include "Shell.h"
#include "TextPreview.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace editor {

// The services are held by reference in services_. The suggester is built from the dictionary, and
// the listening helper from the player and the shell, both taken from the parameter.
EditorWindow::EditorWindow(Services services, QWidget* parent)
    : QMainWindow(parent), services_(services), suggester_(services.dictionary),
      listening_(services.player, services.shell) {
    setWindowTitle(say::title);
    setObjectName(QStringLiteral("EditorWindow"));
    buildWidgets();
    buildActions();
    buildMenus();
    // cleanChanged covers a save or an undo back to the saved state, which adds or drops the
    // modified marker. indexChanged fires after each push, undo or redo, so which lessons can move
    // or be deleted is recomputed from state_ every time.
    connect(&undo_, &QUndoStack::cleanChanged, this, [this] { updateTitleAndActions(); });
    connect(&undo_, &QUndoStack::indexChanged, this, [this] { updateTitleAndActions(); });
    display(state_, true);
}

EditorWindow::~EditorWindow() {
    // The undo stack announces its clearing as it goes, after the members its handlers read are gone.
    disconnect(&undo_, nullptr, this, nullptr);
}

void EditorWindow::buildWidgets() {
    lessonList = new QListWidget(this);
    lessonList->setObjectName(QStringLiteral("lessonList"));
    lessonList->setAccessibleName(QStringLiteral("课文列表"));
    lessonList->setMinimumWidth(150);
    // The list's current row drives which lesson is open; Qt also emits this signal with -1 when
    // the list loses its current item.
    connect(lessonList, &QListWidget::currentRowChanged, this, &EditorWindow::lessonChosen);

    // Two by two, so the list stays narrow.
    auto* listButtons = new QGridLayout;
    // Each new button goes to the next free cell by the layout's count n, at row n/2 and column
    // n%2. For example, the third button (上移, n = 2) lands at row 1, column 0.
    const auto button = [this, listButtons](const QString& text, const QString& name, auto handler) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAccessibleName(text);
        connect(b, &QPushButton::clicked, this, handler);
        const int at = listButtons->count();
        listButtons->addWidget(b, at / 2, at % 2);
        return b;
    };
    button(QStringLiteral("添加"), QStringLiteral("addButton"), [this] { addLesson(); });
    button(QStringLiteral("删除"), QStringLiteral("deleteButton"), [this] { deleteLesson(); });
    button(QStringLiteral("上移"), QStringLiteral("upButton"), [this] { moveLesson(-1); });
    button(QStringLiteral("下移"), QStringLiteral("downButton"), [this] { moveLesson(1); });
    auto* listColumn = new QWidget(this);
    auto* listLayout = new QVBoxLayout(listColumn);
    listLayout->addWidget(new QLabel(QStringLiteral("课文列表"), listColumn));
    listLayout->addWidget(lessonList, 1);
    listLayout->addLayout(listButtons);

    form = new LessonForm(this);
    connect(form, &LessonForm::edited, this, &EditorWindow::formEdited);
    connect(form, &LessonForm::pictureWanted, this, &EditorWindow::choosePicture);
    problemsLabel = new QLabel(this);
    problemsLabel->setObjectName(QStringLiteral("problems"));
    problemsLabel->setAccessibleName(QStringLiteral("问题"));
    problemsLabel->setWordWrap(true);
    // The label's own palette is copied first so that only the text colour changes and every other
    // role stays as the style set it.
    QPalette red = problemsLabel->palette();
    red.setColor(QPalette::WindowText, QColor(0xc0, 0x39, 0x2b));
    problemsLabel->setPalette(red);
    recording = new RecordingPanel(services_.shell, services_.player, services_.recorder, this);
    // The recording panel starts hidden.
    recording->hide();
    connect(recording, &RecordingPanel::recorded, this, &EditorWindow::recordingChanged);
    auto* formColumn = new QWidget(this);
    auto* formLayout = new QVBoxLayout(formColumn);
    formLayout->addWidget(form);
    formLayout->addWidget(problemsLabel);
    formLayout->addWidget(recording);
    formLayout->addStretch();
    // The form scrolls rather than grow the window past the screen (the recording panel is tall).
    auto* formScroll = new QScrollArea(this);
    formScroll->setObjectName(QStringLiteral("formPane"));
    formScroll->setWidget(formColumn);
    formScroll->setWidgetResizable(true);
    formScroll->setFrameShape(QFrame::NoFrame);
    formScroll->setMinimumWidth(300);

    // The preview takes the shell's twips-per-pixel ratio, so that it converts the lesson layout
    // into the same pixel sizes vorda draws.
    preview = new TextPreview(services_.shell.twipsPerPixel(), this);
    picker = new ReadingPicker(this);
    connect(picker, &ReadingPicker::readingPicked, this, &EditorWindow::pickReading);
    connect(picker, &ReadingPicker::listenWanted, this, &EditorWindow::listenToCharacter);
    auto* previewColumn = new QWidget(this);
    auto* previewLayout = new QVBoxLayout(previewColumn);
    previewLayout->setContentsMargins(4, 0, 0, 0);
    previewLayout->setSpacing(4);
    previewLayout->addWidget(new QLabel(QStringLiteral("在识字练习里的样子（1024×768 屏幕）"), previewColumn));
    previewLayout->addWidget(preview);
    // The reading list takes the height that is left, at least enough for two rows of characters.
    picker->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    picker->setMinimumHeight(130);
    previewLayout->addWidget(picker, 1);
    auto* previewScroll = new QScrollArea(this);
    previewScroll->setObjectName(QStringLiteral("previewPane"));
    previewScroll->setWidget(previewColumn);
    previewScroll->setWidgetResizable(true);
    previewScroll->setFrameShape(QFrame::NoFrame);
    // vorda's text box is shown whole on a screen as wide as 1280 pixels or wider; on a narrower one the pane
    // scrolls.
    const int previewWidth = previewColumn->minimumSizeHint().width() + previewScroll->verticalScrollBar()->sizeHint().width();
    // The minimum is set only on a screen at least 1280 pixels wide. On a narrower screen the
    // splitter may squeeze the preview pane, which then scrolls instead of pushing the window past
    // the screen.
    if (screen()->availableGeometry().width() >= 1280) previewScroll->setMinimumWidth(previewWidth);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(listColumn);
    splitter->addWidget(formScroll);
    splitter->addWidget(previewScroll);
    // Only the form pane grows or shrinks when the window is resized. The initial sizes of 170,
    // 400 and previewWidth are scaled by the splitter to the space it actually has.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setStretchFactor(2, 0);
    splitter->setSizes({170, 400, previewWidth});
    setCentralWidget(splitter);
    statusBar()->setObjectName(QStringLiteral("status"));
}

// Creates an action owned by the window and files it in the actions hash under key, which is also
// its object name. A second action with the same key would replace the first in the hash.
QAction* EditorWindow::makeAction(const QString& key, const QString& text, const QKeySequence& shortcut,
                                  const QString& icon) {
    // The desktop's icon theme where there is one, else the style's own pictures.
    static const QHash<QString, QStyle::StandardPixmap> fallbacks = {
        {QStringLiteral("document-open"), QStyle::SP_DialogOpenButton},
        {QStringLiteral("document-save"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("list-add"), QStyle::SP_FileDialogNewFolder},
        {QStringLiteral("list-remove"), QStyle::SP_TrashIcon},
        {QStringLiteral("go-up"), QStyle::SP_ArrowUp},
        {QStringLiteral("go-down"), QStyle::SP_ArrowDown},
        {QStringLiteral("media-playback-start"), QStyle::SP_MediaPlay},
        {QStringLiteral("media-playback-stop"), QStyle::SP_MediaStop},
        {QStringLiteral("help-contents"), QStyle::SP_DialogHelpButton}};
    // Icon names missing from the table, such as document-save-as or application-exit, get an
    // empty fallback, so they show no icon when the theme has none.
    const QIcon fallback = fallbacks.contains(icon) ? style()->standardIcon(fallbacks.value(icon)) : QIcon();
    auto* action = new QAction(QIcon::fromTheme(icon, fallback), text, this);
    action->setObjectName(key);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    actions.insert(key, action);
    return action;
}

void EditorWindow::buildActions() {
    // Unsaved changes are settled first, and cancelling there stops before the file dialog opens.
    // An empty path, meaning the dialog was cancelled, opens nothing.
    connect(makeAction(QStringLiteral("open"), QStringLiteral("打开(&O)…"), QKeySequence::Open, QStringLiteral("document-open")),
            &QAction::triggered, this, [this] {
                if (!askToSaveChanges()) return;
                const QString path = services_.dialogs.databaseToOpen();
                if (!path.isEmpty()) openDatabase(path);
            });
    connect(makeAction(QStringLiteral("save"), QStringLiteral("保存(&S)"), QKeySequence::Save, QStringLiteral("document-save")),
            &QAction::triggered, this, [this] { save(); });
    connect(makeAction(QStringLiteral("saveAs"), QStringLiteral("另存为(&A)…"), QKeySequence(QStringLiteral("Ctrl+Shift+S")),
                       QStringLiteral("document-save-as")),
            &QAction::triggered, this, [this] { saveAs(); });
    connect(makeAction(QStringLiteral("restore"), QStringLiteral("恢复备份(&R)…"), QKeySequence(), QStringLiteral("document-revert")),
            &QAction::triggered, this, &EditorWindow::restoreBackup);
    connect(makeAction(QStringLiteral("quit"), QStringLiteral("退出(&X)"), QKeySequence(QStringLiteral("Ctrl+Q")),
                       QStringLiteral("application-exit")),
            &QAction::triggered, this, &QWidget::close);

    // The stack keeps these actions' enabled state and text in step with what can be undone or
    // redone. Because they do not come from makeAction, their names, icons and hash entries are
    // set by hand here.
    QAction* undo = undo_.createUndoAction(this, QStringLiteral("撤销"));
    undo->setObjectName(QStringLiteral("undo"));
    undo->setShortcut(QKeySequence::Undo);
    undo->setIcon(QIcon::fromTheme(QStringLiteral("edit-undo"), style()->standardIcon(QStyle::SP_ArrowBack)));
    actions.insert(QStringLiteral("undo"), undo);
    QAction* redo = undo_.createRedoAction(this, QStringLiteral("重做"));
    redo->setObjectName(QStringLiteral("redo"));
    // Both common redo keys are bound. LessonForm's event filter passes exactly these combinations
    // up, so they reach these actions even while a field has focus.
    redo->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    redo->setIcon(QIcon::fromTheme(QStringLiteral("edit-redo"), style()->standardIcon(QStyle::SP_ArrowForward)));
    actions.insert(QStringLiteral("redo"), redo);

    connect(makeAction(QStringLiteral("add"), QStringLiteral("添加课文(&N)"), QKeySequence(QStringLiteral("Ctrl+N")),
                       QStringLiteral("list-add")),
            &QAction::triggered, this, &EditorWindow::addLesson);
    connect(makeAction(QStringLiteral("delete"), QStringLiteral("删除课文(&D)"), QKeySequence(QStringLiteral("Ctrl+Del")),
                       QStringLiteral("list-remove")),
            &QAction::triggered, this, &EditorWindow::deleteLesson);
    connect(makeAction(QStringLiteral("up"), QStringLiteral("上移(&U)"), QKeySequence(QStringLiteral("Alt+Up")),
                       QStringLiteral("go-up")),
            &QAction::triggered, this, [this] { moveLesson(-1); });
    connect(makeAction(QStringLiteral("down"), QStringLiteral("下移(&J)"), QKeySequence(QStringLiteral("Alt+Down")),
                       QStringLiteral("go-down")),
            &QAction::triggered, this, [this] { moveLesson(1); });
    connect(makeAction(QStringLiteral("listen"), QStringLiteral("试听(&L)"), QKeySequence(QStringLiteral("F5")),
                       QStringLiteral("media-playback-start")),
            &QAction::triggered, this, &EditorWindow::listen);
    connect(makeAction(QStringLiteral("stop"), QStringLiteral("停止试听"), QKeySequence(QStringLiteral("Shift+F5")),
                       QStringLiteral("media-playback-stop")),
            &QAction::triggered, this, [this] { listening_.stop(); });
    connect(makeAction(QStringLiteral("guide"), QStringLiteral("使用说明(&H)"), QKeySequence::HelpContents,
                       QStringLiteral("help-contents")),
            &QAction::triggered, this, [this] {
                services_.shell.message(
                    QStringLiteral("1. 在左边的课文列表里点“添加”。\n"
                                   "2. 填好课号、课题和课文，每行一句，用“，”或“。”结尾。\n"
                                   "3. 点“选择图片…”给课文配一张图。\n"
                                   "4. 在“拼音”里检查每个字的读音；标了★的是多音字，点它，再点本课的读音。\n"
                                   "5. 选“电脑朗读”或“话筒录音”，按 F5 试听。\n"
                                   "6. 按 Ctrl+S 保存，然后打开识字练习就能看到新课文。"),
                    QStringLiteral("使用说明"));
            });
    connect(makeAction(QStringLiteral("about"), QStringLiteral("关于课文编辑(&A)"), QKeySequence(), QStringLiteral("help-about")),
            &QAction::triggered, this, [this] {
                services_.shell.message(QStringLiteral("课文编辑 3.0\n为识字练习(Zindle)制作自己的课文。"),
                                        QStringLiteral("关于课文编辑"));
            });
}

void EditorWindow::buildMenus() {
    // An empty key adds a separator. Every other key named here must already be registered by
    // buildActions, or value() yields a null action.
    const auto add = [this](QMenu* menu, const QStringList& keys) {
        for (const QString& key : keys) {
            if (key.isEmpty())
                menu->addSeparator();
            else
                menu->addAction(actions.value(key));
        }
    };
    add(menuBar()->addMenu(QStringLiteral("文件(&F)")), {"open", "save", "saveAs", "restore", "", "quit"});
    add(menuBar()->addMenu(QStringLiteral("编辑(&E)")), {"undo", "redo"});
    add(menuBar()->addMenu(QStringLiteral("课文(&L)")), {"add", "delete", "up", "down", "", "listen", "stop"});
    add(menuBar()->addMenu(QStringLiteral("帮助(&H)")), {"guide", "about"});

    QToolBar* tools = addToolBar(QStringLiteral("工具栏"));
    tools->setObjectName(QStringLiteral("tools"));
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Only the most used actions appear on the toolbar; save as, restore, quit, stop, help and
    // about are reached only through the menus.
    for (const QString& key : {"open", "save", "", "undo", "redo", "", "add", "delete", "up", "down", "", "listen"}) {
        if (key.isEmpty())
            tools->addSeparator();
        else
            tools->addAction(actions.value(key));
    }
}

void EditorWindow::showMessage(const QString& text) { services_.shell.message(text, say::warningTitle); }

// Delete and listen need an open lesson (current >= 0), and up needs one that is not first. Down
// needs one that is not last: with 3 lessons and current 2, 2 + 1 < 3 is false. The file actions
// and adding a lesson need an open database. The status line shows the database path, followed by
// the modified marker whenever the undo stack is not at its clean index.
void EditorWindow::updateTitleAndActions() {
    const bool open = state_.current >= 0;
    for (const char* key : {"delete", "listen"}) actions.value(QString::fromLatin1(key))->setEnabled(open);
    actions.value(QStringLiteral("up"))->setEnabled(state_.current > 0);
    actions.value(QStringLiteral("down"))->setEnabled(open && state_.current + 1 < state_.book.count());
    actions.value(QStringLiteral("save"))->setEnabled(!databasePath_.isEmpty());
    actions.value(QStringLiteral("saveAs"))->setEnabled(!databasePath_.isEmpty());
    actions.value(QStringLiteral("restore"))->setEnabled(!databasePath_.isEmpty());
    actions.value(QStringLiteral("add"))->setEnabled(!databasePath_.isEmpty());
    statusBar()->showMessage(databasePath_.isEmpty() ? QString()
                                                     : databasePath_ + (undo_.isClean() ? QString() : QStringLiteral("（已修改）")));
}

// Playback stops only when the close goes ahead. A cancel or a failed save ignores the event, so
// the window stays open.
void EditorWindow::closeEvent(QCloseEvent* event) {
    if (askToSaveChanges()) {
        listening_.stop();
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace editor
