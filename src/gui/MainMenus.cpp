// The menus and tool bars of the main window, from one table of entries: each entry runs an
// operation of the main window, an engine command on the active drawing window, or shows the
// "not yet" box of a window still to be built.
#include "app/UserInterface.h"
#include "gui/MainWindow.h"
#include "platform/cadengine/lcCommands.h"

#include <QMenuBar>
#include <QToolBar>

namespace {

// One row of the menu table. BuildMenus turns each row into a QAction, and Run dispatches on its
// fields. Strings are UTF-8 and pass through QString::fromUtf8, so accented titles keep their
// letters.
struct MenuEntry {
    const char* menu;
    const char* text;
    const char* keys;  ///< shortcut, portable text
    const char* tip;
    // Run checks this first, so an entry with both fields set runs the main-window operation and
    // ignores command.
    void (MainWindow::*run)() = nullptr;  ///< an operation of the main window
    // Zero means no command; with run also null, the entry only shows the "not yet" box.
    int command = 0;                      ///< else an engine command; neither: not yet
};

using M = MainWindow;

// Entries of one menu must stay next to each other. BuildMenus opens a new menu whenever the title
// differs from the previous entry's, so a title that comes back after another menu would give a
// second menu of the same name. An empty keys string gives an empty key sequence, so no shortcut.
const MenuEntry kEntries[] = {
    {"&Fichier", "&Nouveau", "Ctrl+N", "Nouveau dessin et son dossier", &M::NewDrawing},
    {"&Fichier", "&Ouvrir", "Ctrl+O", "Ouvre un dessin", &M::OpenDrawing},
    {"&Fichier", "Fichiers récents", "", "Ouvre un dessin utilisé récemment", &M::OpenRecent},
    {"&Fichier", "&Fermer", "Ctrl+F4", "Ferme le dessin actif", &M::CloseDrawing},
    {"&Fichier", "&Sauvegarder", "Ctrl+S", "Enregistre le dessin actif", &M::SaveDrawing},
    {"&Fichier", "Sauvegarder sous", "Ctrl+Shift+S",
     "Enregistre le dessin sous un autre nom (LCD ou DXF ; le DWG ne peut être écrit)",
     &M::SaveDrawingAs},
    {"&Fichier", "&Dossier...", "", "Numéro, libellé, commentaire et position du dossier",
     &M::EditDossierOfDrawing},
    {"&Fichier", "&Quitter", "Ctrl+Q", "Ferme VOLTRACE", &M::Quit},
    {"&Edition", "Annuler", "Ctrl+Z", "Annule la dernière modification", nullptr, LC_CMD_UNDO},
    {"&Edition", "Rétablir", "Ctrl+Y", "Rétablit la modification annulée", nullptr, LC_CMD_REDO},
    {"&Edition", "Couper", "", "Coupe la sélection", nullptr, LC_CMD_CLIP_CUT},
    {"&Edition", "Copier", "", "Copie la sélection", nullptr, LC_CMD_CLIP_COPY},
    {"&Edition", "Coller", "", "Colle le presse-papiers", nullptr, LC_CMD_CLIP_PASTE},
    {"&Zoom", "Zoom Etendu", "Ctrl+E", "Tout le dessin", nullptr, LC_CMD_ZOOM_EXTENTS},
    {"&Zoom", "Zoom Fenetre", "", "Zoom sur une fenêtre", nullptr, LC_CMD_ZOOM_WINDOW},
    {"&Zoom", "Zoom -", "Ctrl+-", "Zoom arrière", nullptr, LC_CMD_ZOOM_OUT},
    {"&Zoom", "Zoom +", "Ctrl++", "Zoom avant", nullptr, LC_CMD_ZOOM_IN},
    {"&Zoom", "Zoom précédent", "", "Revient au zoom précédent", nullptr, LC_CMD_ZOOM_PREVIOUS},
    {"&Zoom", "Zoom temps réel", "", "Zoom à la souris", nullptr, LC_CMD_ZOOM_REALTIME},
    {"&Zoom", "Zoom sur Sélection", "", "Zoom sur les objets choisis", nullptr,
     LC_CMD_ZOOM_SELECTION},
    {"&Zoom", "Redessine", "F5", "Redessine la vue et relit les layers", &M::RedrawAll},
    {"TOPO", "Importer ", "", "Importe des points dans le dessin", &M::ImportPoints},
    {"TOPO", "Gestion des points", "", "Les points du dessin", &M::ManagePoints},
    {"TOPO", "Codes", "", "Les tables de codes", &M::ManageCodes},
    {"PROFILS", "Saisie Axe", "", "Saisie de l'axe de la ligne", &M::AxisEntry},
    {"PROFILS", "Ouvrir un profil", "", "Choisit un profil du dessin", &M::OpenProfile},
    {"PROFILS", "Calcul", "", "Calcul du profil", &M::ComputeProfile},
    {"PROFILS", "Gestion", "", "Gestion du profil", &M::ManageProfile},
    {"Outils", "Recup profils TARVENIS", "", "Importe un profil TARVENIS", &M::ImportTarvenis},
    {"Outils", "Prototype", "", "Le prototype du profil", &M::ShowPrototype},
    {"Outils", "Correspondance", "", "La table de correspondance", &M::ShowCorrespondence},
    {"Outils", "Table des Symboles", "", "La table des symboles", &M::ShowSymbols},
    {"Fe&nêtre", "&Cascade", "", "Dessins en cascade", &M::Cascade},
    {"Fe&nêtre", "Mosaïque &horizontale", "", "Dessins l'un au-dessus de l'autre",
     &M::TileHorizontally},
    {"Fe&nêtre", "Mosaïque &verticale", "", "Dessins côte à côte", &M::TileVertically},
    {"Fe&nêtre", "Tout ré&organiser", "", "Range les dessins réduits", &M::ArrangeIcons},
    {"&Aide", "Aide", "F1", "L'aide de VOLTRACE", &M::ShowHelp},
    {"&Aide", "A Propos", "", "Version de VOLTRACE", &M::About},
};

/// Tool bar buttons, by entry text.
const char* const kFileBar[] = {"&Nouveau",         "&Ouvrir", "Fichiers récents", "&Sauvegarder",
                                "Sauvegarder sous", "Annuler", "Rétablir",         "Redessine"};

// Dispatch order: the main-window operation first, then the engine command through RunCommand,
// then the "not yet" box.
void Run(MainWindow& w, const MenuEntry& e) {
    if (e.run)
        (w.*e.run)();
    else if (e.command)
        w.RunCommand(e.command);
    else
        ShowNotYet();
}

// Matches the full action text, ampersands included, so kFileBar must spell each entry exactly as
// kEntries does. Returns the first match, or null when none matches.
QAction* Find(const QList<QAction*>& actions, const char* text) {
    for (QAction* a : actions)
        if (a->text() == QString::fromUtf8(text)) return a;
    return nullptr;
}

// N is deduced from the array, so any fixed array of texts can be passed. Unknown texts are
// skipped without a warning. Buttons follow the array's order and share the menu's QAction, so
// shortcut, tip and trigger are the same in both places.
template <std::size_t N>
void FillBar(QToolBar* bar, const QList<QAction*>& actions, const char* const (&texts)[N]) {
    for (const char* text : texts)
        if (QAction* a = Find(actions, text)) bar->addAction(a);
}

}  // namespace

// Declared in the main window header, so other code shows the same box.
void ShowNotYet() {
    ShowInformation(QStringLiteral("Cette fonction n'est pas encore disponible."));
}

void MainWindow::BuildMenus() {
    QMenu* menu = nullptr;
    // Walks the table once, reusing the current menu while consecutive entries carry the same
    // title. Example: the five "&Edition" rows land in one menu, and the first "&Zoom" row then
    // opens the next menu.
    for (const MenuEntry& e : kEntries) {
        const QString title = QString::fromUtf8(e.menu);
        if (!menu || menu->title() != title) menu = menuBar()->addMenu(title);
        QAction* action = menu->addAction(QString::fromUtf8(e.text));
        action->setShortcut(QKeySequence(QString::fromUtf8(e.keys)));
        action->setToolTip(QString::fromUtf8(e.tip));
        action->setStatusTip(QString::fromUtf8(e.tip));
        // e refers into kEntries, which has static storage, so the reference stays valid for as
        // long as the action exists.
        connect(action, &QAction::triggered, this, [this, &e] { Run(*this, e); });
        // Kept in table order; FillBar and MenuActions read this list.
        m_menuActions << action;
    }
    // QMenu hides action tool tips by default; this turns them on for every menu under the bar.
    for (QMenu* m : menuBar()->findChildren<QMenu*>()) m->setToolTipsVisible(true);
    const auto bar = [this](const QString& name) {
        QToolBar* b = addToolBar(name);
        // The object name lets saveState and restoreState in the main window match this tool bar
        // across sessions.
        b->setObjectName(name);
        return b;
    };
    FillBar(bar(QStringLiteral("Fichier")), m_menuActions, kFileBar);
}

QList<QAction*> MainWindow::MenuActions() const {
    return m_menuActions;
}
