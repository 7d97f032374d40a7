// The pick of one entity by kind, with the French prompts and messages of each kind.
#include "commands/CcSelect.h"
#include "platform/cadengine/window/lcWindowApi.h"

#include <QList>

namespace {

// One entry of the pick table: the engine entity types a kind accepts, the prompt shown at the
// start, and the prompt shown again after a pick of the wrong type.
struct Kind {
    int kind;
    QList<int> types;  ///< empty: any type
    const char* prompt;
    const char* wrong;
};

// Linear search of the table by kind. A kind with no entry (0, 5, 7, …) gets kAny, whose empty
// type list lets any entity through. Kind 6 is the only entry that accepts two types.
const Kind& KindOf(int kind) {
    static const Kind kKinds[] = {
        {1,
         {LC_ENT_POLYLINE},
         "Sélectionnez une ligne",
         "Ce n'est pas une ligne ou polyligne, Sélectionnez une ligne"},
        {2,
         {LC_ENT_POINT},
         "Sélectionnez un ponctuel",
         "Ce n'est pas un Point, Sélectionnez un Point"},
        {3,
         {LC_ENT_BLOCKREF},
         "Sélectionnez un Bloc",
         "Ce n'est pas un Bloc, Sélectionnez un Bloc"},
        {4, {LC_ENT_TEXT}, "Sélectionnez un Texte", "Ce n'est pas un Texte, Sélectionnez un Texte"},
        {6,
         {LC_ENT_BLOCKREF, LC_ENT_POINT},
         "Sélectionnez un Ponctuel",
         "Ce n'est pas un Bloc ou un Point, Sélectionnez un Bloc ou un Point"},
    };
    static const Kind kAny{0, {}, "Sélectionnez un objet", ""};
    for (const Kind& k : kKinds)
        if (k.kind == kind) return k;
    return kAny;
}

}  // namespace

void ccSelect::OnStart(int kind) {
    // The kind is kept on the engine command because OnMouseDown reads it back from there, not
    // from a member.
    lcPropPutInt(Handle, LC_PROP_CMD_SELTYPE, kind);
    lcWndSetFocus(Window());
    // The picked entity is cleared first, so a caller that reads LC_PROP_CMD_ENT after a
    // right-click exit finds null.
    lcPropPutHandle(Handle, LC_PROP_CMD_ENT, nullptr);
    lcBlockSelectEnt(lcPropGetHandle(Handle, LC_PROP_CMD_BLOCK), nullptr, false);
    // The global picking flag stays 1 until OnFinish puts it back to 0.
    lcPropPutInt(nullptr, LC_PROP_G_PICKING, 1);
    lcCmdPrompt(Handle, QString::fromUtf8(KindOf(kind).prompt));
}

void ccSelect::OnMouseDown(int button, int, double, double, double, double) {
    // A right click ends the command with no entity stored.
    if (button == 2) return void(lcCmdExit(Handle));
    const int kind = lcPropGetInt(Handle, LC_PROP_CMD_SELTYPE);
    // From kind 10 up, clicks pick nothing, and the command waits for another exit.
    if (kind >= 10) return;
    const lcHandle e = lcCmdGetEntByPoint(Handle, -1, -1);
    if (!e) return;
    const Kind& k = KindOf(kind);
    // An empty type list accepts anything. Otherwise a wrong type only re-prompts with the kind's
    // message, and the command keeps waiting.
    if (!k.types.isEmpty() && !k.types.contains(lcPropGetInt(e, LC_PROP_ENT_TYPE)))
        return void(lcCmdPrompt(Handle, QString::fromUtf8(k.wrong)));
    // The entity is stored on the command before it exits, so it is already there when the finish
    // event reaches the caller.
    lcPropPutHandle(Handle, LC_PROP_CMD_ENT, e);
    lcCmdExit(Handle);
    lcPropPutBool(e, LC_PROP_ENT_SELECTED, true);
}

void ccSelect::OnMouseMove(QPainter*, int, double xw, double yw, double, double) {
    // The pick box follows the cursor pixel; fractional window co-ordinates are truncated.
    lcCmdDrawPickbox(Handle, int(xw), int(yw));
}

void ccSelect::OnFinish() {
    // Finishing always clears the picking flag and returns code 1, whether or not an entity was
    // picked.
    Selection.MarkSelected(true);
    lcPropPutInt(nullptr, LC_PROP_G_PICKING, 0);
    lcEventReturnCode(1);
}
