// The table of voltrace-cli verbs.
#include "CliVerbs.h"

// The runners are declared here only so that the table can hold their addresses; each takes the
// arguments after the verb and returns an exit code.
int RunWorkspace(const QStringList& args);
int RunPoints(const QStringList& args);
int RunPointsImport(const QStringList& args);
int RunPointsExport(const QStringList& args);
int RunPointsConvert(const QStringList& args);
int RunSystems(const QStringList& args);
int RunProfile(const QStringList& args);
int RunDrawing(const QStringList& args);
int RunSymbols(const QStringList& args);
int RunCodes(const QStringList& args);
int RunRun(const QStringList& args);
int RunDemo(const QStringList& args);

std::span<const CliVerb> CliVerbs() {
    // Built once, on the first call; the static array outlives every span handed out. In each
    // usage, adjacent literals join into one string, and '\n' separates the forms that UsageError
    // prints one per line. Two-word names such as "points import" sit beside the one-word verb
    // they extend.
    static const CliVerb verbs[] = {
        {"workspace", "workspace [--json]", RunWorkspace},
        {"points", "points info FILE.PTS [--json]\npoints check FILE.PTS [--to OUT.PTS]",
         RunPoints},
        {"points import",
         "points import SRC --to FILE.PTS [--mode vider|remplacer|ajouter-remplacer|ajouter] "
         "[--columns No,X,Y,Z,Code1,...] [--sep CHAR|tab] [--titles] [--widths N,N,...] "
         "[--skip N] [--sheet NOM|N] [--codes FICHIER] "
         "[--number-from N --prefix P --suffix S] [--shift-z DZ] [--translate DX,DY] "
         "[--from SYS --to-sys SYS] [--report] [--json]",
         RunPointsImport},
        {"points export",
         "points export SRC --to OUT [--type txt|csv|xlsx|gsi|htm|fixed|xml] [--sep CHAR|tab] "
         "[--titles] [--widths N,N,...] [--skip N] [--sheet NOM|N] [--columns ...] [--report]",
         RunPointsExport},
        {"points convert", "points convert SRC --to OUT.PTS --from SYS --to-sys SYS",
         RunPointsConvert},
        {"systems", "systems list [--json]", RunSystems},
        {"profile",
         "profile show FILE [--json]\nprofile tarvenis SRC --to FILE.Pnn\n"
         "profile draw --drawing FILE.LCD --profile N [--pdf OUT] [--png OUT --dpi D] [--dxf OUT] "
         "[--parametre C | --parametres C1,C2,...] "
         "[--conducteur NOM (--tension DAN | --tension-pct P) [--temperature-ref C] [--classe "
         "BT|HTA|HTB1|HTB2] [--courbe-froide]] [--json]\n"
         "profile clearance --drawing FILE.LCD --profile N [--parametre C | --parametres "
         "C1,C2,...] "
         "[--conducteur NOM (--tension DAN | --tension-pct P) [--temperature-ref C] [--classe "
         "BT|HTA|HTB1|HTB2] [--courbe-froide]] [--json|--csv]\n"
         "profile compute --drawing FILE.LCD --profile N (--axis NUM,NUM,...|--polyline KEY) "
         "[--avant M] [--apres M] [--ecart M] [--page CM] [--marge-basse CM] [--marge-haute CM] "
         "[--pas M] [--modif-pc angles|pylones|point] [--libelle TEXTE] [--json]",
         RunProfile},
        {"drawing",
         "drawing info FILE.LCD [--json]\n"
         "drawing render FILE --view NAME|--model (--pdf|--svg|--png) OUT [--dpi N]\n"
         "drawing convert IN OUT",
         RunDrawing},
        {"symbols", "symbols list [--json]\nsymbols render NAME --png OUT [--l W] [--h H]",
         RunSymbols},
        {"codes", "codes label CODE [--json]\ncodes check [--json]", RunCodes},
        {"run",
         "run --drawing FILE.LCD --points FILE.PTS --profile N (--axis NUM,NUM,...|--polyline KEY) "
         "[--dossier NUM] [--libelle TEXTE] [--avant M] [--apres M] [--ecart M] [--page CM] "
         "[--marge-basse CM] [--marge-haute CM] [--pas M] [--modif-pc angles|pylones|point] "
         "[--pdf OUT] [--png OUT --dpi D] [--dxf OUT] [--parametre C | --parametres C1,C2,...] "
         "[--conducteur NOM (--tension DAN | --tension-pct P) [--temperature-ref C] [--classe "
         "BT|HTA|HTB1|HTB2] [--courbe-froide]]",
         RunRun},
        {"demo", "demo [--out DIR]", RunDemo},
    };
    // The span covers all twelve entries in the order written, which is the order the usage text
    // lists them.
    return verbs;
}
