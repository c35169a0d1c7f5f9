/*
 * Adapts a grid's columns to a country by walking a constant rule table. AdaptoColumnasGrilla
 * takes the steps in rising order, picks for each the rules that fit the context and the country,
 * and hands them to recorro, which changes the grid in place. A later step sees what the earlier
 * ones left: removed columns are gone and changed data fields go by their new name. Both step
 * order and table order therefore count. QuitoColumnasGrilla uses no rules and removes columns by
 * prefix alone.
 */
#include "RutinasDorselColumnas.h"

#include "DatosGenerales.h"
#include "Grilla.h"

#include <QStringList>

namespace RutinasDorsel {

namespace {

// One rule of a context. `paises`: "" every country, "*" every country but Argentina, else the
// country letters. `campos`: data fields separated by blanks; "X+" stands for XML and XME, "X*"
// for every field that begins with X. `titulo` (empty: remove the columns) may name the
// country's labels: "@J" the province label, "@T" the tax identifier's, "@I" the gross-income
// number's, "@9" the ninth character of the column's data field. A rule may also bind the
// column to another field with another width (twips).
struct Regla
{
    // The defaults make the short form a removal: {"C", "P", 2, "GENERAFC AGENTERET"} has an empty
    // title, so both columns go. A fifth value turns the rule into a new caption, and the last two
    // also rebind the column. The pointers are stored and the text is not copied, so pass string
    // literals.
    constexpr Regla(const char *contextos, const char *paises, int paso, const char *campos,
                    const char *titulo = "", const char *otroCampo = nullptr, int ancho = 0)
        : contextos(contextos), paises(paises), paso(paso), campos(campos), titulo(titulo),
          otroCampo(otroCampo), ancho(ancho)
    {
    }

    // Contexts separated by single blanks: "P C" is the two contexts P and C, while "PC" is one
    // context of its own.
    const char *contextos;
    const char *paises;
    // The step that applies the rule: 1, 2, 4 or 5. Any other number, 3 included, leaves the rule
    // unused, because AdaptoColumnasGrilla collects no rules for it.
    int paso;
    const char *campos;
    // Never null: recorro reads its first character to tell a removal from a caption.
    const char *titulo;
    // Null keeps the column's data field and its width.
    const char *otroCampo;
    // Read only when otroCampo is set, so a width alone has no effect.
    int ancho;
};

// The withholding rates of supplier vouchers.
#define TMOX_TASAS " RETSERVPOR RETSERV RETCONSPOR RETCONS RETLIMPPOR RETLIMP"

// The steps of every context, in order; each step walks the columns once. Step 3, which ends
// the walk of Argentine grids of most contexts, is the code's.
const Regla kReglas[] = {
    // Packages are never shown among the item lines.
    {"AMI", "", 1, "BULTOS"},
    {"C", "P", 2, "GENERAFC AGENTERET"},

    {"OPTC", "*", 4, "CUIT", "@T"},
    {"OPTC", "*", 4, "PROVINCIA", "@J"},
    {"OPTC", "*", 4, "INGBRT", "@I"},
    {"OPTC", "R", 4, "RETGAN", "4ta.Categoria"},
    {"OPTC", "BM", 4, "RETGAN", "IBE"},
    {"OPTC", "C", 4, "RETGAN", "Rentas"},

    {"A", "*", 4, "INTERNOFIJO INTERNOVALOR"},
    {"AMC", "*", 4, "RECFINAN"},

    {"AMI", "*", 4, "PERCIB+ RECFIN+"},
    {"AMI", "PBMC", 5, "IMPINT+ INTERNO PERCIVA+ IVANOIT1+"},
    {"AMI", "U", 5, "PERCIVA+ IMPINT+ INTERNO"},
    {"AMI", "U", 5, "IVANOIT1ML", "C.O.F.I.S. ML"},
    {"AMI", "U", 5, "IVANOIT1ME", "C.O.F.I.S. ME"},
    {"AMI", "Z", 5, "IMPINT+ INTERNO IVANOIT1+"},
    {"AMI", "Z", 5, "IVAT1ML", "I.C.M.S. ML"},
    {"AMI", "Z", 5, "IVAT1ME", "I.C.M.S. ME"},
    {"AMI", "Z", 5, "GRAVT1ML", "Base Calculo ML"},
    {"AMI", "Z", 5, "GRAVT1ME", "Base Calculo ME"},
    {"AMI", "Z", 5, "NOGRAVT1ML", "Isentas ML"},
    {"AMI", "Z", 5, "NOGRAVT1ME", "Isentas ME"},
    {"AMI", "Z", 5, "PERCIVAML", "I.C.M.S. Substit. ML"},
    {"AMI", "Z", 5, "PERCIVAME", "I.C.M.S. Substit. ME"},
    {"AMI", "R", 5, "PERCIVA+ IVANOIT1+"},
    {"AMI", "R", 5, "IVAT1ML", "I.G.V. ML"},
    {"AMI", "R", 5, "IVAT1ME", "I.G.V. ME"},
    {"AMI", "R", 5, "IMPINTML INTERNO", "I.S.C. ML"},
    {"AMI", "R", 5, "IMPINTME", "I.S.C. ME"},

    {"P C", "*", 4, "CUIT", "@T"},
    {"P C", "*", 4, "PROVINCIA", "@J"},
    {"P C", "*", 4, "IGRBRT", "@I"},
    {"P C", "*", 4, "CODIGOCUIT", "Código @T"},
    {"P C", "*", 4, "CONSTANCIA", "Constancia @T"},
    {"P", "*", 4, "RETSUS RETCONSTRU RETLIM RETSEGUR RETSUSS FECVTOSUSS RETIIBBBA RETIIBBCF"},
    {"P", "P", 4, "CODIGOIB* JURISDICCION*"},
    {"P", "P", 4, "CAI", "Nº Timbrado"},
    {"P", "P", 4, "VTOCAI", "Vto. Timbrado"},
    {"P", "P", 4, "FISCAL", "Comprobante"},
    {"P", "R", 4, "RETIVA FECVTOIVA FECVTOEXI EXCLUSIONIVA CAI VTOCAI FISCAL"},
    {"P", "R", 4, "RETGAN", "4ta.Categoria"},
    {"P", "R", 4, "FECVTOGAN", "Fecha Vto. 4ta.Cat."},
    {"P", "R", 4, "FECVTOEXG", "Fecha Vto. Exclu.4ta.Cat."},
    {"P", "R", 4, "EXCLUSIONGAN", "% Exclusión 4ta.Cat."},
    {"P", "R", 4, "CODIGOIB*", "Solidaridad @9"},
    {"P", "B", 4, "RETIVA FECVTOIVA FECVTOEXI EXCLUSIONIVA"},
    {"P", "B", 4, "RETGAN", "IBE"},
    {"P", "B", 4, "FECVTOGAN", "Fecha Vto. IBE"},
    {"P", "B", 4, "FECVTOEXG", "Fecha Vto. Exclu.IBE"},
    {"P", "B", 4, "EXCLUSIONGAN", "% Exclusión IBE"},
    {"P", "B", 4, "CODIGOIB*", "IT @9"},
    {"P", "B", 4, "CAI", "Nro.Autorización"},
    {"P", "B", 4, "VTOCAI", "Vto.Autorización"},
    {"P", "B", 4, "FISCAL", "Computarizado"},
    {"P", "U", 4, "CAI VTOCAI FISCAL"},
    {"P", "Z", 4,
     "RETIVA FECVTOIVA FECVTOEXI EXCLUSIONIVA RETGAN FECVTOGAN FECVTOEXG EXCLUSIONGAN "
     "CODIGOIB* CAI VTOCAI FISCAL"},
    {"C", "*", 4, "IVALIBERAD PERCEPIVA FECVTOIVA CALCPIBPR"},

    {"PC CC FO", "*", 4, "CUIT", "@T"},
    {"PC", "P", 4, "FISCAL IMPINT+ IVANOIT1+ RECFIN+ PERCIVA+ PERCIB+ PERCADU+" TMOX_TASAS},
    {"PC", "P", 4, "CAI", "Timbrado"},
    {"PC", "P", 4, "VTOCAI", "Vencimiento Timbrado"},
    {"PC", "U", 4,
     "FISCAL CAI VTOCAI IMPINT+ RECFIN+ PERCIVA+ PERCIB+ PERCADU+ GRAVGAN+ CODRETGAN" TMOX_TASAS},
    {"PC", "U", 4, "IVANOIT1ML", "C.O.F.I.S. ML"},
    {"PC", "U", 4, "IVANOIT1ME", "C.O.F.I.S. ME"},
    {"PC", "R", 4, "FISCAL CAI VTOCAI IVANOIT1+ RECFIN+ PERCIVA+ PERCIB+ PERCADU+" TMOX_TASAS},
    {"PC", "R", 4, "IMPINTML", "I.S.C. ML"},
    {"PC", "R", 4, "IMPINTME", "I.S.C. ME"},
    {"PC", "R", 4, "IVAT1ML", "I.G.V. ML"},
    {"PC", "R", 4, "IVAT1ME", "I.G.V. ME"},
    {"PC", "R", 4, "GRAVGANML", "Grav.4ta.Categoria ML"},
    {"PC", "R", 4, "GRAVGANME", "Grav.4ta.Categoria ME"},
    {"PC", "R", 4, "CODRETGAN", "4ta.Categoria"},
    {"PC", "B", 4, "IMPINT+ IVANOIT1+ RECFIN+ PERCIVA+ PERCIB+ PERCADU+" TMOX_TASAS},
    {"PC", "B", 4, "GRAVGANML", "Gravado IBE ML"},
    {"PC", "B", 4, "GRAVGANME", "Gravado IBE ME"},
    {"PC", "B", 4, "CODRETGAN", "IBE"},
    {"PC", "B", 4, "CAI", "Nro.Autorización"},
    {"PC", "B", 4, "VTOCAI", "Vto.Autorización"},
    {"PC", "B", 4, "FISCAL", "Código Control", "NROORDEN", 1725},
    {"PC", "Z", 4,
     "FISCAL CAI VTOCAI IMPINT+ IVANOIT1+ RECFIN+ PERCIVA+ PERCIB+ PERCADU+ GRAVGAN+ "
     "CODRETGAN" TMOX_TASAS},
    {"PC", "Z", 4, "IVAT1ML", "I.C.M.S. ML"},
    {"PC", "Z", 4, "IVAT1ME", "I.C.M.S. ME"},
    {"PC", "Z", 4, "GRAVT1ML", "Base Calculo ML"},
    {"PC", "Z", 4, "GRAVT1ME", "Base Calculo ME"},
    {"PC", "Z", 4, "NOGRAVT1ML", "Isentas ML"},
    {"PC", "Z", 4, "NOGRAVT1ME", "Isentas ME"},
    {"PC", "M", 4,
     "FISCAL CAI VTOCAI IMPINT+ IVANOIT1+ RECFIN+ PERCIVA+ PERCIB+ PERCADU+ GRAVGAN+ "
     "CODRETGAN" TMOX_TASAS},
    {"PC", "C", 4, "CAI VTOCAI IMPINT+ IVANOIT1+ RECFIN+ PERCIVA+ PERCIB+ PERCADU+" TMOX_TASAS},
    {"PC", "C", 4, "GRAVGANML", "Gravado Rentas ML"},
    {"PC", "C", 4, "GRAVGANME", "Gravado Rentas ME"},
    {"PC", "C", 4, "CODRETGAN", "Cod.Ret.Rentas"},

    {"CC", "P", 4, "FISCAL IMPINT+ IVANOIT1+ RECFIN+ PERCIVA+ PERCIB+"},
    {"CC", "P", 4, "CAI", "Timbrado"},
    {"CC", "P", 4, "VTOCAI", "Vencimiento Timbrado"},
    {"CC", "U", 4, "FISCAL CAI VTOCAI IMPINT+ RECFIN+ PERCIVA+ PERCIB+"},
    {"CC", "U", 4, "IVANOIT1ML", "C.O.F.I.S. ML"},
    {"CC", "U", 4, "IVANOIT1ME", "C.O.F.I.S. ME"},
    {"CC", "R", 4, "FISCAL CAI VTOCAI IVANOIT1+ RECFIN+ PERCIVA+ PERCIB+"},
    {"CC", "R", 4, "IMPINTML", "I.S.C. ML"},
    {"CC", "R", 4, "IMPINTME", "I.S.C. ME"},
    {"CC", "R", 4, "IVAT1ML", "I.G.V. ML"},
    {"CC", "R", 4, "IVAT1ME", "I.G.V. ME"},
    {"CC", "B", 4, "CAI VTOCAI IMPINT+ IVANOIT1+ RECFIN+ PERCIVA+ PERCIB+"},
    {"CC", "B", 4, "FISCAL", "Código Control", "CONTROL", 1725},
    {"CC", "Z", 4, "FISCAL CAI VTOCAI IMPINT+ IVANOIT1+ RECFIN+ PERCIB+"},
    {"CC", "Z", 4, "INGBRT", "@I"},
    {"CC", "Z", 4, "IVAT1ML", "I.C.M.S. ML"},
    {"CC", "Z", 4, "IVAT1ME", "I.C.M.S. ME"},
    {"CC", "Z", 4, "GRAVT1ML", "Base Calculo ML"},
    {"CC", "Z", 4, "GRAVT1ME", "Base Calculo ME"},
    {"CC", "Z", 4, "NOGRAVT1ML", "Isentas ML"},
    {"CC", "Z", 4, "NOGRAVT1ME", "Isentas ME"},
    {"CC", "Z", 4, "PERCIVAML", "I.C.M.S. Substit. ML"},
    {"CC", "Z", 4, "PERCIVAME", "I.C.M.S. Substit. ME"},
    {"CC", "M", 4, "FISCAL CAI VTOCAI IMPINT+ IVANOIT1+ RECFIN+ PERCIVA+ PERCIB+"},
    {"CC", "M", 4, "INGBRT", "@I"},
    {"CC", "C", 4, "FISCAL CAI VTOCAI IMPINT+ IVANOIT1+ RECFIN+ PERCIVA+ PERCIB+"},
    {"CC", "PURBC", 4, "INGBRT", "Uso Particular"},

    {"FO", "P", 4, "CAI", "Timbrado"},
    {"FO", "P", 4, "VTOCAI", "Vto. Timbrado"},
};

#undef TMOX_TASAS

// Compares whole words, with letter case counting: "PC CC FO" accepts CC but not C, which a plain
// substring search would also accept.
bool deContexto(const Regla &r, const QString &contexto)
{
    return QString::fromLatin1(r.contextos).split(QLatin1Char(' ')).contains(contexto);
}

// Expects the country already trimmed, as AdaptoColumnasGrilla passes it.
bool dePais(const Regla &r, const QString &pais)
{
    const QString paises = QString::fromLatin1(r.paises);
    if (paises.isEmpty())
        return true;
    // This must come before the search below: a string contains the empty string, so a blank
    // country would otherwise meet every rule that lists letters, and "*" as well.
    if (pais.isEmpty())
        return false;
    // The letters are searched as a substring, which suits a country of one letter: "B" is found
    // in "PBMC" and "Z" is not.
    return paises == QLatin1String("*") || paises.contains(pais);
}

// Tells whether a data field is among those a rule names, letter case counting. PERCIB+ takes
// PERCIBML and PERCIBME but not PERCIB itself; CODIGOIB* takes CODIGOIB1 and also plain CODIGOIB.
bool coincide(const Regla &r, const QString &campo)
{
    // Names must be separated by exactly one blank. A doubled one would give an empty name, which
    // equals the data field of a column that has none. This is why TMOX_TASAS begins with a blank
    // and the lists before it do not end with one.
    for (const QString &nombre : QString::fromLatin1(r.campos).split(QLatin1Char(' '))) {
        if (nombre.endsWith(QLatin1Char('*'))) {
            if (campo.startsWith(nombre.chopped(1)))
                return true;
        } else if (nombre.endsWith(QLatin1Char('+'))) {
            if (campo == nombre.chopped(1) + QStringLiteral("ML") ||
                campo == nombre.chopped(1) + QStringLiteral("ME"))
                return true;
        } else if (campo == nombre) {
            return true;
        }
    }
    return false;
}

// Builds the caption for one column. The table holds UTF-8 because captions carry accents, and the
// country's labels are put in at each call, with their values of that moment. For the field
// CODIGOIB2, "Solidaridad @9" gives "Solidaridad 2"; a field of eight characters or fewer puts
// nothing in place of "@9".
QString titulo(const Regla &r, const QString &campo)
{
    return QString::fromUtf8(r.titulo)
        .replace(QLatin1String("@J"), EtiquetaJurisdiccion)
        .replace(QLatin1String("@T"), EtiquetaIdTributaria)
        .replace(QLatin1String("@I"), EtiquetaIngresosBrutos)
        .replace(QLatin1String("@9"), campo.mid(8, 1));
}

// One walk over the columns with the rules of a step: a removed column brings the next one to
// its place, which is then looked at.
void recorro(Grilla &grilla, const QList<const Regla *> &reglas)
{
    int i = 0;
    // The count is asked again at each turn, since a removal shortens the grid during the walk.
    while (i < grilla.CantidadColumnas()) {
        // A copy to work on: changes reach the grid only through setColumna below.
        ColumnaGrilla columna = grilla.Columna(i);
        const Regla *aplica = nullptr;
        // The first matching rule in table order wins, so within one step a second rule for the
        // same field is never reached. A field that needs two treatments has to have them in
        // different steps.
        for (const Regla *r : reglas)
            if (coincide(*r, columna.DataField)) {
                aplica = r;
                break;
            }
        // The index stays where it is after a removal. With columns A, B and C, removing B at 1
        // brings C to 1; moving on to 2 would leave C unexamined.
        if (aplica != nullptr && *aplica->titulo == '\0') {
            grilla.QuitoColumna(i);
            continue;
        }
        if (aplica != nullptr) {
            // The caption is made before the data field changes, because "@9" reads the field the
            // rule matched and not the one that replaces it.
            columna.Caption = titulo(*aplica, columna.DataField);
            // For context PC and country B, the FISCAL column becomes NROORDEN, captioned "Código
            // Control" and 1725 wide. From here on, rules of later steps would have to name it
            // NROORDEN.
            if (aplica->otroCampo != nullptr) {
                columna.DataField = QString::fromLatin1(aplica->otroCampo);
                columna.Width = aplica->ancho;
            }
            grilla.setColumna(i, columna);
        }
        ++i;
    }
}

} // namespace

// For AMI and country Z, step 1 removes BULTOS, step 2 finds no rule, step 4 removes the PERCIB
// and RECFIN pairs, and step 5 removes IMPINT, INTERNO and IVANOIT1 and gives IVAT1ML the caption
// "I.C.M.S. ML". Removals cannot be taken back here, so a grid adapted to one country cannot be
// turned into that of another by a second call.
void AdaptoColumnasGrilla(const QString &contexto, const QString &pais, Grilla &grilla)
{
    // Contexts whose walk ends at step 3 when the country is blank. The others go on, yet nothing
    // changes for them either: each rule of steps 4 and 5 names countries, and dePais refuses
    // those for a blank one. A rule for all countries in those steps would break that equality.
    static const QStringList kTerminanEnArgentina{QStringLiteral("OPTC"), QStringLiteral("A"),
                                                  QStringLiteral("AMI"),  QStringLiteral("AMC"),
                                                  QStringLiteral("P"),    QStringLiteral("C")};
    // A country of blanks only becomes empty, which stands for Argentina in all the tests that
    // follow.
    const QString p = pais.trimmed();
    for (int paso = 1; paso <= 5; ++paso) {
        // Step 3 has no walk of its own; it only decides whether steps 4 and 5 are reached.
        if (paso == 3) {
            if (p.isEmpty() && kTerminanEnArgentina.contains(contexto))
                return;
            continue;
        }
        // Holds pointers into kReglas, which lives as long as the program, and keeps the table's
        // order, on which recorro relies to choose a rule.
        QList<const Regla *> reglas;
        for (const Regla &r : kReglas)
            if (r.paso == paso && deContexto(r, contexto) && dePais(r, p))
                reglas.append(&r);
        // A step without rules for this context and country costs no walk over the columns.
        if (!reglas.isEmpty())
            recorro(grilla, reglas);
    }
}

// An empty prefix begins every text, so it would remove every column that has a data field.
void QuitoColumnasGrilla(Grilla &grilla, const QString &prefijo)
{
    // As in recorro, the index advances only past a column that stays, so neighbouring columns
    // with the prefix are all removed.
    int i = 0;
    while (i < grilla.CantidadColumnas()) {
        if (grilla.Columna(i).DataField.startsWith(prefijo))
            grilla.QuitoColumna(i);
        else
            ++i;
    }
}

} // namespace RutinasDorsel
