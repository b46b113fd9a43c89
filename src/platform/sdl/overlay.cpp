/*
 * Draws the player's layer onto a Canvas. Each sign is a black box with a yellow outline and
 * vertically centred text. The help is a dark blue panel with a double edge that lists kHelpLines
 * from top to bottom. drawOverlay picks the parts to show from the OverlayView and draws the help
 * last, so it covers whatever it meets. Every text is first measured with rendered, whose height
 * then centres or advances it, and is then placed with text in a numbered slot of the canvas.
 */
#include "platform/sdl/overlay.h"

#include <string_view>

namespace sledloop::sdl {

namespace {

constexpr Rgb kSignBack{0x00, 0x00, 0x00};
constexpr Rgb kSignText{0xFF, 0xFF, 0x00};
constexpr Rgb kHelpBack{0x00, 0x00, 0x40};
constexpr Rgb kHelpEdge{0xFF, 0xFF, 0x80};
constexpr Rgb kHelpText{0xFF, 0xFF, 0xFF};
constexpr Rgb kHelpHeading{0xFF, 0xFF, 0x80};

// One line of the help: its kind says the font and whether a skill's
// picture stands before it.
enum class Kind { Heading, Text, Skill };
struct HelpLine {
    Kind kind;
    // Index into the icons array. It is read only for Kind::Skill lines and is 0 on the others.
    int skill;  // for Kind::Skill
    std::string_view name;
    std::string_view text;
};

constexpr std::array<HelpLine, 18> kHelpLines{{
    {Kind::Heading, 0, "", "How to play"},
    {Kind::Text, 0, "", "Santas drop from the entrance and walk on their own, turning at walls."},
    {Kind::Text, 0, "",
     "Lead them out through the EXIT before the TIME runs out: give them skills."},
    {Kind::Skill, BRIDGE, "BRIDGE", "lays a plank over the gap in front of its feet"},
    {Kind::Skill, ROCK, "ROCK", "sets a wall in front of the santa, which turns around"},
    {Kind::Skill, JUMP, "JUMP", "leaps one floor up and falls from there"},
    {Kind::Skill, DIG, "DIG", "digs away the floor under its feet and falls through"},
    {Kind::Text, 0, "",
     "Choose a skill in the palette (or keys 1 to 4), then click a santa to give it."},
    {Kind::Text, 0, "", "A skill's number is its stock; a pickup on the field adds one to it."},
    {Kind::Text, 0, "", "The sledloop counters: santas off the field, on it, and in all."},
    {Kind::Text, 0, "", "TIME: the clock, and the limit it must not pass."},
    {Kind::Heading, 0, "", "Keys"},
    {Kind::Text, 0, "", "Space, Enter: START / RESTART     P: pause     .: one step while paused"},
    {Kind::Text, 0, "", "F: fast-forward     M: sound on or off     F1, H: this help"},
    {Kind::Text, 0, "",
     "Backspace held: rewind     ,: one step back while paused     Ctrl+Z, U: undo a skill"},
    {Kind::Text, 0, "", "Going back cuts the game there: what came after is gone, with no redo."},
    {Kind::Text, 0, "",
     "Between stages: Left, Right choose a stage you have reached; W watches its best clear"},
    {Kind::Text, 0, "",
     "Ctrl +, Ctrl -, Ctrl 0: zoom     F11, Alt+Enter: full screen     Any key or click: close"},
}};
// Each help line takes its own text slot counting up from HelpLines, so the table may grow only
// while TextSlotCount leaves room.
static_assert(kHelpLines.size() <= TextSlotCount - HelpLines);

// The text is measured before it is placed so that it can be centred vertically. For example, a
// 44-high box with 20-high text puts the text at box.y + 12.
void drawSign(Canvas& canvas, const Box& box, int slot, FontRole role, std::string_view text) {
    canvas.fill(box, kSignBack);
    canvas.outline(box, kSignText);
    const Canvas::Text& t = canvas.rendered(slot, role, kSignText, std::string(text));
    canvas.text(slot, role, kSignText, std::string(text),
                {box.x, box.y + (box.h - t.h) / 2, box.w, t.h}, Align::Center);
}

void drawHelp(Canvas& canvas, const std::array<SDL_Surface*, kSkillCount>& icons) {
    canvas.fill(kHelp, kHelpBack);
    canvas.outline(kHelp, kHelpEdge);
    // A second outline 2 pixels inside the first gives the help its double edge.
    canvas.outline({kHelp.x + 2, kHelp.y + 2, kHelp.w - 4, kHelp.h - 4}, kHelpEdge);
    const int left = kHelp.x + 28;
    // The text keeps 28 pixels clear on each side: 813 - 56 = 757 pixels wide.
    const int width = kHelp.w - 56;
    int y = kHelp.y + 14;
    // The slot goes up by one per line whatever the line's kind, so line n always uses slot
    // HelpLines + n.
    int slot = HelpLines;
    for (const HelpLine& line : kHelpLines) {
        switch (line.kind) {
            case Kind::Heading:
            case Kind::Text: {
                const bool heading = line.kind == Kind::Heading;
                const FontRole role = heading ? FontRole::Sign : FontRole::Help;
                const Rgb colour = heading ? kHelpHeading : kHelpText;
                const std::string text(line.text);
                const Canvas::Text& t = canvas.rendered(slot, role, colour, text);
                canvas.text(slot, role, colour, text, {left, y, width, t.h}, Align::Left);
                // Headings leave 4 pixels below them and text lines leave 3.
                y += t.h + (heading ? 4 : 3);
                break;
            }
            case Kind::Skill: {
                // The palette's picture in its white box, the name, what it does.
                const Box icon{left, y, 34, 34};
                // The box is a 1-pixel black outline around a 32 by 32 white square, which the
                // palette picture is copied into.
                canvas.outline(icon, kBlack);
                canvas.fill({icon.x + 1, icon.y + 1, 32, 32}, kWhite);
                canvas.copy(icons[line.skill], {icon.x + 1, icon.y + 1, 32, 32});
                const std::string text =
                    std::string(line.name) + " \u2014 " + std::string(line.text);
                const Canvas::Text& t = canvas.rendered(slot, FontRole::HelpBold, kHelpText, text);
                // The text starts 46 pixels from the left edge, 12 past the 34-pixel icon, and is
                // centred on the icon's height.
                canvas.text(slot, FontRole::HelpBold, kHelpText, text,
                            {left + 46, y + (34 - t.h) / 2, width - 46, t.h}, Align::Left);
                // A skill line always advances 38 pixels, the icon plus 4, whatever its text's
                // height.
                y += 38;
                break;
            }
        }
        ++slot;
    }
}

}  // namespace

void drawOverlay(Canvas& canvas, const OverlayView& view,
                 const std::array<SDL_Surface*, kSkillCount>& icons) {
    // The stage line and the paused sign are left out while the help shows. The fast-forward and
    // replay signs are drawn regardless, before the help.
    if (!view.stageLine.empty() && !view.help) {
        drawSign(canvas, kStageLine, StageLine, FontRole::HelpBold, view.stageLine);
    }
    if (view.fastForward) drawSign(canvas, kFastSign, FastSign, FontRole::HelpBold, ">> x3");
    if (view.replay) drawSign(canvas, kReplaySign, ReplaySign, FontRole::HelpBold, "REPLAY");
    if (view.paused && !view.help)
        drawSign(canvas, kPausedSign, PausedSign, FontRole::Sign, "PAUSED");
    if (view.help) drawHelp(canvas, icons);
}

}  // namespace sledloop::sdl
