/*
 * Shows the generator's inputs beside a live preview of the blind structure they produce.
 * generate() fills the boxes while m_showingValues is set, so the change signals of the boxes make
 * nothing; it then regenerates once and opens the dialog. After that, every keystroke in a number
 * box and every new choice calls regenerate(). regenerate() reads the boxes through
 * enteredInput(), runs StructureGenerator, refills the preview model and writes the summary, which
 * turns red when there are problems. "Use This Structure" emits the structure last made and leaves
 * the dialog open.
 */
#include "gui/dialogs/GenerateStructureDialog.h"

#include "core/generator/ChipCheck.h"
#include "core/generator/StructureGenerator.h"
#include "core/structure/SettingRanges.h"
#include "gui/models/RowsModel.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/GradientPanel.h"
#include "gui/widgets/GridView.h"
#include "gui/widgets/IntegerEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int inputWidth = 300;
constexpr int previewWidth = 560;
// 300 + 560 gives a client area 860 pixels wide.
constexpr int clientWidth = inputWidth + previewWidth;
constexpr int clientHeight = 480;
constexpr int rowHeight = 32;
constexpr int rowSpacing = 4;
// Chip sets have long names: their box takes the room of a short caption.
constexpr int shortCaptionWidth = 68;
constexpr int boxWidth = 114;
constexpr int summaryHeight = 82;
constexpr int buttonWidth = 160;

const QColor warningColor(192, 0, 0);

} // namespace

GenerateStructureDialog::GenerateStructureDialog(QWidget *parent)
    : ToolDialog(QStringLiteral("frmGenerateStructure"), QStringLiteral("Generate Blind Structure"),
                 QSize(clientWidth, clientHeight), parent)
{
    m_inputPanel = addStrip(QStringLiteral("pGenInput"));
    m_inputPanel->setFixedWidth(inputWidth);
    m_inputs = new QGridLayout(m_inputPanel);
    m_inputs->setContentsMargins(8, 7, 8, 7);
    m_inputs->setHorizontalSpacing(4);
    m_inputs->setVerticalSpacing(rowSpacing);
    // A number box's caption spans columns 0 and 1, but a choice box starts at column 1, so its
    // caption has only column 0 and at least this width.
    m_inputs->setColumnMinimumWidth(0, shortCaptionWidth);
    m_inputs->setColumnMinimumWidth(2, boxWidth);
    // Column 1 takes the spare width, and long captions wrap within it.
    m_inputs->setColumnStretch(1, 1);
    m_players = addNumberBox(QStringLiteral("ePlayers"), QStringLiteral("Players"), 0);
    m_stack = addNumberBox(QStringLiteral("eStack"), QStringLiteral("Starting Stack"), 1);
    m_playingTime = addNumberBox(QStringLiteral("ePlayingTime"), QStringLiteral("Playing Time (min)"), 2);
    m_levelLength = addNumberBox(QStringLiteral("eLevelLength"), QStringLiteral("Level (min)"), 3);
    m_breakEvery = addNumberBox(QStringLiteral("eBreakEvery"), QStringLiteral("Break every (min)"), 4);
    m_breakLength = addNumberBox(QStringLiteral("eBreakLength"), QStringLiteral("Break (min)"), 5);
    m_chipSet = addChoiceBox(QStringLiteral("cbGenChipSet"), QStringLiteral("Chips"), 6);
    m_antes = addChoiceBox(QStringLiteral("cbAntes"), QStringLiteral("Antes"), 7);
    // The antes box is filled once here, and its row index is cast to AnteSchedule in
    // enteredInput(). The chip box is filled only in generate().
    m_antes->addItems(GeneratorInput::anteScheduleTexts());
    connect(m_chipSet, &QComboBox::currentIndexChanged, this, &GenerateStructureDialog::regenerate);
    // Connected after the antes are added, so filling the box makes no structure. The chip box
    // fills later, under the m_showingValues guard.
    connect(m_antes, &QComboBox::currentIndexChanged, this, &GenerateStructureDialog::regenerate);
    m_expectedRebuys =
        addNumberBox(QStringLiteral("eExpectedRebuys"), QStringLiteral("Expected re-buys and add-ons (chips)"), 8);
    // The empty row 9 takes the spare height, which keeps the nine input rows at the top.
    m_inputs->setRowStretch(9, 1);

    m_preview = new RowsModel(GeneratedStructure::previewHeaders(), this);
    auto *grid = new GridView(QStringLiteral("sgPreview"), QStringLiteral("Generated blind structure"), this);
    grid->setGridModel(m_preview, {70, 96, 96, 86, 70, 110});

    m_summary = Controls::label(this, QStringLiteral("lGenSummary"), QString(), Fonts::font(Fonts::Face::SansSerif, 12),
                                Qt::black, Qt::AlignLeft | Qt::AlignTop);
    m_summary->setWordWrap(true);
    m_summary->setMinimumHeight(summaryHeight);

    GradientPanel *buttons = addStrip(QStringLiteral("pGenButtons"));
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(8, 8, 8, 7);
    buttonRow->setSpacing(8);
    buttonRow->addStretch();
    buttonRow->addWidget(addButton(buttons, QStringLiteral("btnUseStructure"), QStringLiteral("Use This Structure"),
                                   buttonWidth, &GenerateStructureDialog::useStructure));
    buttonRow->addWidget(addButton(buttons, QStringLiteral("btnGenClose"), QStringLiteral("&Close"), buttonWidth,
                                   &GenerateStructureDialog::reject));

    // The preview takes the room a larger window gives, and scrolls in a smaller one.
    auto *preview = new QVBoxLayout;
    preview->setContentsMargins(4, 4, 4, 0);
    preview->setSpacing(8);
    preview->addWidget(grid, 1);
    preview->addWidget(m_summary);
    auto *frame = new QGridLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->addWidget(m_inputPanel, 0, 0);
    frame->addLayout(preview, 0, 1);
    // The button strip spans both columns under the inputs and the preview.
    frame->addWidget(buttons, 1, 0, 1, 2);
    frame->setColumnStretch(1, 1);
    frame->setRowStretch(0, 1);
}

void GenerateStructureDialog::generate(const GeneratorInput &values, const QList<ChipChoice> &chips)
{
    m_showingValues = true;
    // Stored before the box is refilled, so item i of the box is always chips[i]. The first
    // addItem makes item 0 current, and the guard stops that change from regenerating.
    m_chipChoices = chips;
    m_chipSet->clear();
    for (const ChipChoice &choice : chips)
        m_chipSet->addItem(choice.name);
    m_players->setValue(values.players);
    m_stack->setValue(values.startingStack);
    m_playingTime->setValue(values.playingMinutes);
    m_levelLength->setValue(values.levelMinutes);
    m_breakEvery->setValue(values.breakEveryMinutes);
    m_breakLength->setValue(values.breakMinutes);
    // The enum value is used as the row index, so the texts from anteScheduleTexts() must be in
    // enum order.
    m_antes->setCurrentIndex(static_cast<int>(values.antes));
    m_expectedRebuys->setValue(values.expectedRebuyChips);
    m_showingValues = false;
    // One structure is made after all the boxes are set. open() returns at once.
    regenerate();
    open();
}

void GenerateStructureDialog::useStructure()
{
    // Emits the structure from the last regenerate(), which matches what the preview shows.
    emit structureChosen(m_structure);
}

IntegerEdit *GenerateStructureDialog::addNumberBox(const QString &name, const QString &caption, int row)
{
    auto *edit = new IntegerEdit(name, m_inputPanel);
    // Every number box accepts from 0 up to SettingRanges::largest.
    edit->setRange(0, SettingRanges::largest);
    edit->setMaximumWidth(boxWidth);
    // The caption spans columns 0 and 1, and the box sits in column 2.
    m_inputs->addWidget(addCaption(name, caption, edit), row, 0, 1, 2);
    m_inputs->addWidget(edit, row, 2);
    m_inputs->setRowMinimumHeight(row, rowHeight);
    // textChanged fires on every keystroke, so the preview follows the typing.
    connect(edit, &QLineEdit::textChanged, this, &GenerateStructureDialog::regenerate);
    return edit;
}

QComboBox *GenerateStructureDialog::addChoiceBox(const QString &name, const QString &caption, int row)
{
    auto *box = new QComboBox(m_inputPanel);
    box->setObjectName(name);
    m_inputs->addWidget(addCaption(name, caption, box), row, 0);
    // The choice box spans columns 1 and 2, which gives a long chip set name more room.
    m_inputs->addWidget(box, row, 1, 1, 2);
    m_inputs->setRowMinimumHeight(row, rowHeight);
    return box;
}

// The longest caption takes two lines.
QLabel *GenerateStructureDialog::addCaption(const QString &name, const QString &caption, QWidget *box)
{
    QLabel *title = Controls::label(m_inputPanel, name + QStringLiteral("Label"), caption,
                                    Fonts::font(Fonts::Face::SansSerif, 11, true), Qt::black);
    title->setWordWrap(true);
    title->setBuddy(box);
    return title;
}

GeneratorInput GenerateStructureDialog::enteredInput() const
{
    GeneratorInput input;
    input.players = m_players->value();
    input.startingStack = m_stack->value();
    input.playingMinutes = m_playingTime->value();
    input.levelMinutes = m_levelLength->value();
    input.breakEveryMinutes = m_breakEvery->value();
    input.breakMinutes = m_breakLength->value();
    const int chosen = m_chipSet->currentIndex();
    // With no chip set (an empty list gives index -1), input.chips keeps its default.
    if (chosen >= 0 && chosen < m_chipChoices.size())
        input.chips = m_chipChoices[chosen].chips;
    // An empty box gives -1, which qMax turns into schedule 0.
    input.antes = static_cast<AnteSchedule>(qMax(0, m_antes->currentIndex()));
    input.expectedRebuyChips = m_expectedRebuys->value();
    return input;
}

void GenerateStructureDialog::regenerate()
{
    // Skipped while generate() fills the boxes; it calls this once at the end.
    if (m_showingValues)
        return;
    m_structure = StructureGenerator::generate(enteredInput());
    m_preview->setRows(m_structure.previewRows());
    // What to change, and what the chips cannot bear, under the summary in red.
    QStringList problems;
    if (!m_structure.warning.isEmpty())
        problems << m_structure.warning;
    if (!m_structure.findings.isEmpty())
        problems << ChipCheck::report(m_structure.findings);
    QStringList lines;
    if (!m_structure.summary.isEmpty())
        lines << m_structure.summary;
    lines << problems;
    // The summary comes first, then each problem on its own line: a summary plus a warning and a
    // chip report gives three lines.
    m_summary->setText(lines.join(QLatin1Char('\n')));
    QPalette colours = m_summary->palette();
    // The whole label, summary included, turns red when there is any problem, and goes back to
    // black once there is none.
    colours.setColor(QPalette::WindowText, problems.isEmpty() ? QColor(Qt::black) : warningColor);
    m_summary->setPalette(colours);
}
