// The help of the verbs: each form of the usage table with what it does and its options
// explained in French, from one glossary of forms and options.
#include "CliVerbs.h"

#include <QRegularExpression>
#include <map>

namespace {

/// What a form does (key: its leading words) and what an option means (key: "--name").
const std::map<QString, QString>& Glossaire() {
    // Form keys must equal the form's leading words joined by one blank, and option keys the
    // option's first word. A form or option with no entry here prints an empty explanation.
    static const std::map<QString, QString> texts = {
        {"workspace", "Affiche les dossiers de l'espace de travail (programme, général, modèles)."},
        {"points info", "Compte les points d'un fichier de points et donne leur emprise."},
        {"points check", "Lit un fichier de points et le réécrit normalisé."},
        {"points import",
         "Importe un levé (texte, CSV, tableur .XLS/.XLSX, GSI-8/16) ou un fichier de points "
         "dans un fichier de points, selon le mode d'intégration."},
        {"points export",
         "Exporte les points d'un levé ou d'un fichier de points dans l'un des sept types."},
        {"points convert",
         "Convertit les points d'un levé ou d'un fichier de points d'un système de coordonnées "
         "à un autre ; tous les points ou aucun."},
        {"systems list", "Liste les systèmes de coordonnées connus (france.txt)."},
        {"profile show", "Affiche l'en-tête et les lignes d'un fichier profil (.Pnn, .PRL)."},
        {"profile tarvenis", "Importe un profil TARVENIS dans un fichier profil."},
        {"profile draw",
         "Dessine la feuille du profil N dans la mise en page « N Libellé » du dessin, "
         "enregistre le dessin et exporte la feuille à sa taille réelle."},
        {"profile clearance",
         "Garde au sol du profil N, portée par portée : la chaînette du conducteur entre les "
         "accrochages (lignes de type 8) de deux supports voisins, sa flèche à mi-portée, la "
         "plus petite distance verticale au terrain et à chaque point survolé (type 4) ou bord "
         "de route (type 21), comparée à la garde requise de la section « GARDE » de "
         "Tarvenis.ini. Un point de type 4 de code 3 « CDT » est un point relevé du conducteur : "
         "le paramètre de son canton y est ajusté. Avec --conducteur, les gardes requises sont "
         "celles des catégories de la classe (section « GARDE HTA »…), « à renseigner » quand "
         "le décret ne donne pas de valeur unique."},
        {"profile compute",
         "Calcule le profil N : projette les points du fichier .PTS voisin du dessin sur l'axe, "
         "place les plans de comparaison, écrit le fichier profil et affiche le rapport."},
        {"drawing info", "Décrit un dessin : calques, blocs, vues et entités."},
        {"drawing render", "Exporte une vue ou l'espace objet d'un dessin en PDF, SVG ou PNG."},
        {"drawing convert", "Convertit un dessin entre les formats .LCD et .DXF."},
        {"symbols list", "Liste les symboles de la bibliothèque."},
        {"symbols render", "Dessine un symbole de la bibliothèque dans une image PNG."},
        {"codes label", "Donne le libellé d'un code par la table de correspondance."},
        {"codes check", "Vérifie la table de correspondance."},
        {"run",
         "La tâche complète : crée le dessin s'il manque, place le fichier de points à côté, "
         "calcule le profil, écrit le fichier profil, dessine la feuille, enregistre le dessin "
         "et exporte la feuille."},
        {"demo",
         "Déroule « run » sur le dossier de démonstration livré et affiche les chemins de tout "
         "ce qui a été écrit."},
        {"--json", "sortie au format JSON"},
        {"--mode",
         "« Mode d'intégration » : vider le fichier, remplacer uniquement, ajouter et "
         "remplacer, ajouter uniquement"},
        {"--columns", "titres des colonnes du fichier lu, dans l'ordre (No, X, Y, Z, Code1…)"},
        {"--sep",
         "séparateur de colonnes : un caractère, ou tab ; sans lui, détection automatique "
         "(« ; », tab, « | », blancs, « , ») : celui qui donne partout le même nombre de champs "
         "et des nombres en X et Y ; la virgule seulement si aucun autre ne convient"},
        {"--skip", "nombre de lignes d'en-tête à sauter au début du fichier"},
        {"--sheet",
         "feuille du classeur à lire, par son nom ou son numéro (1 = la première) ; sans elle, "
         "la première feuille qui porte des nombres"},
        {"--codes",
         "table des codes terrain (lignes CODE_TERRAIN=CODE1) : le code 1 des points est "
         "recodé ; sans elle, la section [CODES] de Import.ini"},
        {"--titles", "la première ligne du fichier porte les titres des colonnes"},
        {"--widths", "largeurs des colonnes d'un fichier à colonnes fixes, en caractères"},
        {"--number-from", "numérote les points à partir de N (« Premier No »)"},
        {"--prefix", "préfixe des numéros donnés"},
        {"--suffix", "suffixe des numéros donnés"},
        {"--shift-z", "décalage ajouté à chaque altitude, m"},
        {"--translate", "translation DX,DY ajoutée aux coordonnées, m"},
        {"--from", "système de coordonnées des points lus (voir systems list)"},
        {"--to-sys", "système de coordonnées des points écrits"},
        {"--report", "affiche ligne par ligne ce qui est lu, sauté ou refusé, et pourquoi"},
        {"--type", "type d'export : txt, csv, xlsx, gsi, htm, fixed, xml"},
        {"--to", "le fichier écrit"},
        {"--drawing", "le dessin (.LCD) ; le fichier de points et les fichiers profil sont à côté"},
        {"--profile", "numéro du profil, de 1 à 99 (fichier .P01 à .P99 à côté du dessin)"},
        {"--pdf", "exporte la feuille en PDF à sa taille réelle"},
        {"--png", "exporte la feuille en image PNG"},
        {"--svg", "exporte en SVG"},
        {"--dxf", "enregistre aussi le dessin en DXF"},
        {"--dpi", "résolution de l'image PNG en points par pouce (10 à 2400, 150 par défaut)"},
        {"--axis",
         "les numéros des points d'angle de l'axe, dans l'ordre, séparés par des virgules"},
        {"--polyline", "la polyligne du dessin dont la clé est KEY sert d'axe"},
        {"--avant", "« D. Avant origine » : longueur ajoutée avant le premier angle, m"},
        {"--apres", "« D. Après Fin » : longueur ajoutée après le dernier angle, m"},
        {"--ecart", "« Ecart maxi à l'axe » : écart au-delà duquel un point est signalé, m"},
        {"--page", "« Hauteur Page cm » : hauteur de la feuille, cm (29.7 ou 42)"},
        {"--marge-basse", "« Marge Basse cm » : hauteur la plus basse au-dessus du plan, cm"},
        {"--marge-haute", "« Marge Haute cm » : marge libre en haut de la feuille, cm"},
        {"--pas", "« Incrément PC m » : pas entre les altitudes de plan candidates, m"},
        {"--modif-pc", "« Modif PC sur » : où le plan de comparaison peut changer"},
        {"--view", "la vue (mise en page) exportée"},
        {"--model", "exporte l'espace objet"},
        {"--l", "largeur de l'image, pixels"},
        {"--h", "hauteur de l'image, pixels"},
        {"--points", "le fichier de points du levé, copié à côté du dessin sous son nom"},
        {"--dossier", "numéro de dossier donné au dessin quand il est créé"},
        {"--libelle", "libellé du profil (nom de la mise en page « N Libellé »)"},
        {"--parametre",
         "paramètre C de la chaînette des conducteurs (tension horizontale sur poids linéique), "
         "m, pour tous les cantons ; dessine les conducteurs et leur garde"},
        {"--parametres",
         "un paramètre C par canton entre deux angles, dans l'ordre de la ligne, séparés par des "
         "virgules, m"},
        {"--conducteur",
         "conducteur de la bibliothèque Conducteurs.txt du dossier général, pour tous les "
         "cantons : le paramètre de chaque canton est calculé par l'équation de changement "
         "d'état sur sa portée équivalente, à la température de vérification de la classe ; "
         "--parametre, --parametres et un point relevé CDT l'emportent"},
        {"--tension", "tension horizontale de pose du conducteur, daN"},
        {"--tension-pct", "tension horizontale de pose en % de la charge de rupture"},
        {"--temperature-ref", "température de l'état de pose, °C (15 par défaut)"},
        {"--classe",
         "classe de tension BT, HTA, HTB1 ou HTB2 (HTA par défaut) : vérification à 40, 40, 65 "
         "ou 75 °C, réglables dans la section « CONDUCTEUR » de Tarvenis.ini"},
        {"--csv",
         "profile clearance : une ligne par garde (séparateur « ; »), avec la garde requise, la "
         "marge et le verdict"},
        {"--courbe-froide",
         "dessine aussi la courbe froide (TemperatureFroide, -20 °C par défaut) et signale les "
         "supports qu'elle soulève"},
        {"--out", "dossier où la démonstration écrit (par défaut : Demo dans l'espace de travail)"},
    };
    // Built once, on the first call.
    return texts;
}

/// The leading words of a usage form: "profile draw" of "profile draw --drawing ...".
QStringList Mots(const QString& form) {
    QStringList words;
    // Words are taken until the first one that is not all lowercase ASCII letters. Example:
    // "profile draw --drawing F" gives ["profile", "draw"], and a capital word such as "FILE" also
    // stops the list.
    for (const QString& w : form.split(u' ', Qt::SkipEmptyParts)) {
        if (!QRegularExpression(QStringLiteral("^[a-z]+$")).match(w).hasMatch()) break;
        words << w;
    }
    return words;
}

/// True when one list begins the other.
bool Debute(const QStringList& a, const QStringList& b) {
    // Only the shared length is compared, so ["profile"] matches ["profile", "draw"]. ["profile",
    // "draw", "x"] also matches ["profile", "draw"], since words past the shorter list are
    // ignored. An empty list never matches.
    const qsizetype n = std::min(a.size(), b.size());
    return n > 0 && a.mid(0, n) == b.mid(0, n);
}

/// The options of a usage form with the value each takes ("--page CM"), in order.
QStringList Options(const QString& form) {
    QString flat = form;
    // Alternatives written "--a|--b" become "--a | --b". The "|" then stands alone, so "--a" is
    // not read as taking "|--b" as its value.
    flat.replace(QStringLiteral("|--"), QStringLiteral(" | --"));
    // Brackets and parentheses go, so "[--json]" gives "--json" and "[--dpi N]" gives "--dpi"
    // followed by "N".
    flat.remove(QRegularExpression(QStringLiteral("[\\[\\]()]")));
    const QStringList words = flat.split(u' ', Qt::SkipEmptyParts);
    QStringList options;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (!words[i].startsWith(QStringLiteral("--"))) continue;
        // An option takes the next word as its value unless that word starts with "-" or is "|".
        // Example: "--dpi N --svg" gives "--dpi N" and "--svg", and the last word of a form never
        // takes a value.
        const bool valued = i + 1 < words.size() && !words[i + 1].startsWith(u'-') &&
                            words[i + 1] != QStringLiteral("|");
        options << (valued ? words[i] + u' ' + words[i + 1] : words[i]);
    }
    return options;
}

QStringList Formes() {
    QStringList forms;
    // One verb's usage may hold several forms, one per line.
    for (const CliVerb& verb : CliVerbs()) forms << QString::fromUtf8(verb.usage).split(u'\n');
    return forms;
}

QString Explique(const QString& key) {
    const auto it = Glossaire().find(key);
    // Gives an empty text when the key has no entry.
    return it == Glossaire().end() ? QString() : it->second;
}

}  // namespace

bool AsksHelp(const QStringList& args) {
    // The flag counts anywhere in the arguments, before or after the verb words.
    return args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"));
}

void PrintHelp(const QStringList& args) {
    QStringList asked;
    // The words asked about are the arguments before the first one that starts with "-". Example:
    // "profile draw --help" asks about ["profile", "draw"].
    for (const QString& a : args) {
        if (a.startsWith(u'-')) break;
        asked << a;
    }
    QStringList shown;
    for (const QString& form : Formes())
        if (asked.isEmpty() || Debute(Mots(form), asked)) shown << form;
    // Words that match no form fall back to the whole help rather than printing nothing.
    if (shown.isEmpty()) shown = Formes();
    for (const QString& form : shown) {
        PrintLine(QStringLiteral("voltrace-cli ") + form);
        // The form's explanation is looked up by its leading words; the form itself is printed
        // above it with the program name in front.
        PrintLine(QStringLiteral("  ") + Explique(Mots(form).join(u' ')));
        for (const QString& option : Options(form))
            PrintLine(QStringLiteral("    %1  %2")
                          .arg(option, -24)
                          .arg(Explique(option.section(u' ', 0, 0))));
        // A blank line separates one form from the next.
        PrintLine({});
    }
}
