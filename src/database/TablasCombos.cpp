/*
 * Fills drop-downs and list boxes from the coded table TABLAS, from the vendors' table and from
 * the voucher kinds held in memory. The main path opens a family by its key range, wraps each
 * record in a Fila that reads fixed positions, drops the rows that the family or the mode
 * excludes, and adds the rest as code plus description. A combo receives columns split by ";", a
 * list box one line of text per row. The modes FAC and FACM also read the global
 * RespuestaConsulta, which has to be set before the call. The simpler fillers towards the end
 * share the reading but do without the modes.
 */
#include "TablasCombos.h"

#include "Conexiones.h"
#include "ControlDeLista.h"
#include "Dialogos.h"
#include "RutinasBaseDatos.h"
#include "TablasFilas.h"

#include <QRegularExpression>

QStringList TablaTiposComprobante;
QString RespuestaConsulta;

namespace {

// Runs on the company connection with that connection's own cursor type and location. The values
// are bound in the order of the question marks; a sentence without any leaves the list empty.
void abroCombo(Recordset &rst, const QString &sentencia, const QVariantList &valores = {})
{
    RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, Gestion().TipoDeCursor,
                                    Gestion().UbicacionCursor, Gestion());
}

void configuroCombo(ControlDeLista &control)
{
    // A list box passes through untouched, so a filler can call this for either kind of control.
    // The ";" has to stay the one that the fillers put between the columns.
    if (control.EsCombo())
        control.ConfiguroColumnas(QStringLiteral(";"), 0, true, 2);
}

// The rows of a family, in key order: its keys run from "SI" + family + "1" to "SI" + family
// + "2".
void abroFamilia(Recordset &rst, const QString &familia)
{
    // Family "15" gives the bounds "SI151" and "SI152". The header row, "SI15" followed by nine
    // zeros, sorts below the first bound and so does not appear as data. The order matters as
    // well: the grouping modes compare a row only with the one before it.
    abroCombo(rst,
              QStringLiteral("SELECT TABLAS.CLAVE,TABLAS.FUNCION FROM TABLAS WHERE CLAVE>=? AND "
                             "CLAVE<=? ORDER BY CLAVE"),
              {RutinasBaseDatos::ValorTexto(QStringLiteral("SI") + familia + QLatin1Char('1')),
               RutinasBaseDatos::ValorTexto(QStringLiteral("SI") + familia + QLatin1Char('2'))});
}

// One row of a family as the modes see it: K the key followed by blanks, F the record as
// stored; a position beyond F is an empty character.
struct Fila
{
    QString k;
    QString f;

    // Positions count from 1 while mid counts from 0: in the key "SI15101", enK(6, 2) is "01".
    QString enK(int posicion, int largo = 1) const { return k.mid(posicion - 1, largo); }
    QString enF(int posicion, int largo = 1) const { return f.mid(posicion - 1, largo); }
    QString tipo() const { return enF(16, 2); }
    // True only for a real blank. A record that ends before the position gives an empty text,
    // which is not a blank, so a mode that asks for a blank drops it and one that asks for a
    // filled position keeps it.
    bool blanco(int posicion) const { return enF(posicion) == QLatin1String(" "); }
    // The slashes keep two neighbouring kinds from forming a third: "FC/FO" does not contain "CF",
    // while "FCFO" would. An empty text is contained in any list, so a record too short to have a
    // kind passes; p22En behaves the same way for position 22.
    bool tipoEn(const char *lista) const { return QString::fromLatin1(lista).contains(tipo()); }
    bool p22En(const char *lista) const { return QString::fromLatin1(lista).contains(enF(22)); }
    // An exact comparison, so a position beyond the record equals no letter, and a negated test
    // such as !es(22, "N") keeps short records.
    bool es(int posicion, const char *valor) const { return enF(posicion) == QLatin1String(valor); }
    bool campoLleno(int posicion, int largo) const
    {
        return !enF(posicion, largo).trimmed().isEmpty();
    }
};

// Drops rows that lie in the family's key range but carry something after the plain code, whatever
// the mode says. Which key position is tested depends on the family; families not named here lose
// no row.
bool saltaPorFamilia(const QString &familia, const Fila &r)
{
    // A key that ends before the position reads as blank or empty, and both count as not filled.
    const auto lleno = [&](int posicion) { return !r.enK(posicion).trimmed().isEmpty(); };
    if (familia == QLatin1String("02"))
        return r.k.startsWith(QLatin1String("SI021")) && !r.k.mid(8).trimmed().isEmpty();
    if (familia == QLatin1String("07"))
        return lleno(9);
    if (familia == QLatin1String("49") || familia == QLatin1String("50"))
        return lleno(7);
    if (familia == QLatin1String("19"))
        return lleno(11);
    // Here, and in RE and 57 below, the rows kept have zeros after the code. A key that ends
    // before those positions is dropped, since blanks are not zeros.
    if (familia == QLatin1String("22") || familia == QLatin1String("23"))
        return r.enK(8) != QLatin1String("0");
    if (familia == QLatin1String("RE"))
        return r.enK(8, 5) != QLatin1String("00000");
    if (familia == QLatin1String("57"))
        return r.enK(8, 2) != QLatin1String("00");
    return false;
}

// Whether the mode keeps a row; runs of the grouping modes are handled by the caller.
bool guarda(const QString &modo, const Fila &r, const QString &cuenta)
{
    const QString p22 = r.enF(22);
    const bool p22Blanco = r.blanco(22);
    const auto s26o65 = [&] { return r.es(26, "S") || r.es(65, "S"); };
    const auto digito19 = [&] { return r.enF(19).toInt(); };
    const QString m = modo;
    if (m == QLatin1String("FF"))
        return (r.tipo() == QLatin1String("FF") || r.tipo() == QLatin1String("FN")) && p22Blanco;
    if (m == QLatin1String("P"))
        return r.tipoEn("FP/CP/DP/OP/DA/RF/FD") && !p22Blanco;
    if (m == QLatin1String("PM"))
        return r.tipoEn("FP/CP/DP/OP/DA/RF/FF/FD/FN");
    if (m == QLatin1String("SP"))
        return r.tipoEn("FP/CP/DP/OP/DA/RF/FF/FD/FN") && s26o65();
    if (m == QLatin1String("ABMP"))
        return r.tipoEn("FP/RF/");
    if (m == QLatin1String("ABMRET"))
        return r.tipoEn("OP/");
    if (m == QLatin1String("ABMRETC"))
        return r.tipoEn("FP/CP/DP/");
    if (m == QLatin1String("CS"))
        return r.tipoEn("FC/FO/") && p22Blanco;
    if (m == QLatin1String("CF"))
        return r.tipoEn("FC/TQ/FO/");
    if (m == QLatin1String("CM"))
        return r.tipoEn("FC/NC/ND/RC/DC/TQ/FR/RR/FO");
    if (m == QLatin1String("SC"))
        return r.tipoEn("FC/NC/ND/RC/DC/TQ/FR/RR/FO") && s26o65();
    // The last letter of the mode is the one wanted in the key: "IP" keeps the keys with "P" at
    // position 6.
    if (m == QLatin1String("IC") || m == QLatin1String("IP") || m == QLatin1String("IA"))
        return r.enK(6) == m.right(1);
    if (m == QLatin1String("NCSIC"))
        return r.tipoEn("NC/") && p22Blanco;
    if (m == QLatin1String("NDSIC"))
        return r.tipoEn("ND/") && p22Blanco;
    if (m == QLatin1String("NCSICI"))
        return r.tipoEn("NC/") && p22Blanco && !r.blanco(21);
    if (m == QLatin1String("NDSICI"))
        return r.tipoEn("ND/") && p22Blanco && !r.blanco(21);
    if (m == QLatin1String("NCSIP"))
        return r.tipoEn("CP/") && p22Blanco;
    if (m == QLatin1String("NDSIP"))
        return r.tipoEn("DP/") && p22Blanco;
    if (m == QLatin1String("VME"))
        return r.tipoEn("VM/") && p22 == QLatin1String("E");
    if (m == QLatin1String("VMS"))
        return r.tipoEn("VM/") && p22 == QLatin1String("S");
    if (m == QLatin1String("VMES"))
        return r.tipoEn("VM/") && (p22 == QLatin1String("E") || p22 == QLatin1String("S"));
    if (m == QLatin1String("VPS"))
        return r.tipo() == QLatin1String("VP") && r.p22En("S");
    if (m == QLatin1String("VPES"))
        return r.tipo() == QLatin1String("VP") && r.p22En("ES");
    if (m == QLatin1String("VPT"))
        return r.tipo() == QLatin1String("VP") && r.p22En("T");
    if (m == QLatin1String("ART"))
        return r.tipoEn("VM/VP/AI/RE/FP/") && r.p22En("EST");
    if (m == QLatin1String("OC"))
        return r.tipoEn("FP/") && r.p22En("E");
    if (m == QLatin1String("AIE"))
        return r.tipoEn("AI/") && p22 == QLatin1String("E");
    if (m == QLatin1String("AIS"))
        return r.tipoEn("AI/") && p22 == QLatin1String("S");
    if (m == QLatin1String("LMSTOCK"))
        return r.p22En("EST");
    if (m == QLatin1String("TRANSFSTOCK"))
        return r.p22En("T");
    // The caller's list is searched like the fixed ones, so it needs the same slashes between
    // kinds. An empty list keeps only records too short to have a kind.
    if (m == QLatin1String("FAC"))
        return RespuestaConsulta.contains(r.tipo()) && r.p22En("ES");
    if (m == QLatin1String("FACM"))
        return RespuestaConsulta.contains(r.tipo()) && r.p22En("ES") && !r.es(39, "S") &&
               !r.es(40, "S");
    if (m == QLatin1String("FACFIS"))
        return r.tipoEn("FC/TQ/") && r.p22En("S");
    if (m == QLatin1String("FACFISNC"))
        return r.tipoEn("FC/TQ/NC/") && r.p22En("ES");
    if (m == QLatin1String("MOV"))
        return r.tipoEn("OP/CP/DP/FP/BD/CF/DF/RF/FC/ND/NC/RC/RR/TQ");
    if (m == QLatin1String("CTC"))
        return r.tipoEn("FC/ND/NC/RC/DC/TQ/FR/RR/FO");
    if (m == QLatin1String("RC"))
        return r.tipoEn("RC/RR");
    // The twelve key characters are compared with their blanks, so the account has to arrive
    // padded in the same way as the key.
    if (m == QLatin1String("EXT"))
        return r.enK(6, 12) == cuenta;
    if (m == QLatin1String("REM"))
        return r.tipoEn("RE/RP") && p22 == QLatin1String("S");
    // Position 22 has to suit the kind: "S" for FC and ND, "E" for NC. Other kinds are dropped
    // even with "N" at 39.
    if (m == QLatin1String("PED"))
        return r.es(39, "N") && ((r.tipo() == QLatin1String("FC") && p22 == QLatin1String("S")) ||
                                 (r.tipo() == QLatin1String("NC") && p22 == QLatin1String("E")) ||
                                 (r.tipo() == QLatin1String("ND") && p22 == QLatin1String("S")));
    if (m == QLatin1String("AC"))
        return (r.es(50, "V") || r.es(50, "Q")) && r.campoLleno(51, 2);
    if (m == QLatin1String("AP"))
        return (r.es(50, "P") || r.es(50, "O")) && r.campoLleno(51, 2);
    if (m == QLatin1String("AS"))
        return r.es(50, "S") && r.campoLleno(51, 2);
    if (m == QLatin1String("DC"))
        return r.tipoEn("DC/");
    if (m == QLatin1String("FR"))
        return r.tipoEn("FR/");
    if (m == QLatin1String("BANCOP"))
        return r.campoLleno(32, 12) || r.campoLleno(50, 12);
    if (m == QLatin1String("BP"))
        return r.campoLleno(32, 12);
    if (m == QLatin1String("LITEMS"))
        return r.tipoEn("FC/NC/ND/TQ/FO/") && r.p22En("ES");
    // This mode and the three after it keep a row unless its own position holds "N", so a blank
    // means yes. CargoListaDepositos uses the same positions for the same names.
    if (m == QLatin1String("DMOV"))
        return !r.es(22, "N");
    if (m == QLatin1String("DREC"))
        return !r.es(23, "N");
    if (m == QLatin1String("DCPR"))
        return !r.es(24, "N");
    if (m == QLatin1String("DFAC"))
        return !r.es(25, "N");
    if (m == QLatin1String("TB") || m == QLatin1String("TP"))
        return r.es(16, m == QLatin1String("TB") ? "C" : "P") && r.es(18, "C") &&
               (r.enF(46, 2) == QLatin1String("BD") || r.enF(46, 2) == QLatin1String("CH")) &&
               (r.es(51, "1") || r.es(51, "2"));
    if (m == QLatin1String("RET"))
        return r.tipoEn("RE") && r.p22En("T");
    if (m == QLatin1String("FI"))
        return r.enK(6) == QLatin1String("A");
    if (m == QLatin1String("FE"))
        return r.enK(6) == QLatin1String("E");
    // A row with a blank at 38 belongs to both V and C.
    if (m == QLatin1String("V"))
        return r.es(38, "V") || r.blanco(38);
    if (m == QLatin1String("C"))
        return r.es(38, "C") || r.blanco(38);
    if (m == QLatin1String("ROI"))
        return r.tipoEn("VM/FP/") && p22 == QLatin1String("E");
    if (m == QLatin1String("NFE"))
        return !r.es(35, "S") && !r.es(36, "S");
    if (m == QLatin1String("NFEX"))
        return !r.es(36, "S");
    if (m == QLatin1String("SFEA"))
        return r.es(35, "S");
    if (m == QLatin1String("SFEX"))
        return r.es(36, "S");
    if (m == QLatin1String("FS"))
        return r.tipoEn("FC/NC/ND/") && p22Blanco && !r.es(40, "S");
    // A character at 19 that is not a digit converts to 0 and fails the test, as do "0" and "1".
    if (m == QLatin1String("NCASC") || m == QLatin1String("NDASC"))
        return r.tipoEn(m == QLatin1String("NCASC") ? "NC/" : "ND/") && p22Blanco && r.blanco(21) &&
               !r.es(26, "S") && digito19() >= 2;
    // An empty or unknown mode keeps all rows, so a misspelt mode shows up as an unfiltered list
    // and not as an error.
    return true;
}

// First key position of the code, counted from 1. The usual 6 follows "SI", the two characters of
// the family and the "1".
int inicioDelCodigo(const QString &familia)
{
    if (familia == QLatin1String("02"))
        return 7;
    if (familia == QLatin1String("71"))
        return 18;
    return 6;
}

} // namespace

namespace RutinasDorsel {

// Each row passes saltaPorFamilia first and then either the grouping or guarda. The first entry
// ends up as the current one. When nothing was added, the user is told, except in the modes where
// an empty list is accepted.
void CargoComboTablas(ControlDeLista &control, const QString &familia, int largoCodigo,
                      int largoDescripcion, const QString &modoPedido)
{
    control.Clear();
    configuroCombo(control);
    QString modo = modoPedido;
    QString cuenta;
    // The account travels inside the mode: "EXT" followed by the account is split here, because
    // guarda compares the mode by its exact name.
    if (modo.startsWith(QLatin1String("EXT"))) {
        cuenta = modo.mid(3);
        modo = QStringLiteral("EXT");
    }
    // These modes add one entry per run of equal leading code characters, two for SEL and three
    // for FMdl, and do not go through guarda. With SEL, codes "0101", "0102" and "0201" give two
    // entries, built from the first and third rows.
    const bool agrupa = modo == QLatin1String("SEL") || modo == QLatin1String("FMdl");
    const int largoGrupo = modo == QLatin1String("FMdl") ? 3 : 2;
    const int inicio = inicioDelCodigo(familia);
    QString grupoAnterior;
    // Needed because an empty group equals the initial empty text; without the flag, a first row
    // with an empty group would be taken for a repeat.
    bool primero = true;

    Recordset rst;
    abroFamilia(rst, familia);
    for (; !rst.Eof(); rst.MoveNext()) {
        const Fila r{rst.Texto(QStringLiteral("CLAVE")) + QString(largoCodigo, QLatin1Char(' ')),
                     rst.Texto(QStringLiteral("FUNCION"))};
        if (saltaPorFamilia(familia, r))
            continue;
        if (agrupa) {
            const QString grupo = r.enK(6, largoGrupo);
            if (!primero && grupo == grupoAnterior)
                continue;
            grupoAnterior = grupo;
            primero = false;
        } else if (!guarda(modo, r, cuenta)) {
            continue;
        }
        const QString descripcion =
            modo == QLatin1String("FMdl")
                ? r.enF(76, 25).remove(QRegularExpression(QStringLiteral("\\s+$")))
                : r.f.left(largoDescripcion);
        QString codigo = r.enK(inicio, largoCodigo);
        QString texto;
        if (control.EsCombo()) {
            // Families 02 and 71 keep the code at its full width, blanks included, so whoever
            // reads the column back gets a fixed-width code.
            if (familia != QLatin1String("02") && familia != QLatin1String("71"))
                codigo = codigo.trimmed();
            texto = codigo + QLatin1Char(';') +
                    (familia == QLatin1String("02") ? descripcion : descripcion.trimmed());
        } else {
            // The code is not trimmed in a list box, so the hyphen falls in the same column on
            // each line.
            texto = codigo + QLatin1Char('-') + descripcion.trimmed();
        }
        control.AddItem(texto);
        // Rows of a list box start selected. The row just added is taken to be the last one, so
        // this relies on the control adding at the end.
        if (!control.EsCombo())
            control.setSelected(control.ListCount() - 1, true);
    }
    rst.Close();

    if (control.ListCount() > 0) {
        control.setListIndex(0);
        return;
    }
    // An empty result is normal for these modes and raises no message.
    if (agrupa || modo == QLatin1String("TB") || modo == QLatin1String("TP"))
        return;
    // The header row gives the family's readable name for the message; for family "15" its key is
    // "SI15000000000". Without a header the message falls back to the family's code.
    Recordset cabecera;
    abroCombo(cabecera, QStringLiteral("SELECT TABLAS.FUNCION FROM TABLAS WHERE CLAVE=?"),
              {RutinasBaseDatos::ValorTexto(QStringLiteral("SI") + familia +
                                            QStringLiteral("000000000"))});
    QString texto = QStringLiteral("No existen datos para la tabla SI") + familia;
    if (!cabecera.Eof())
        texto = QStringLiteral("No existen datos para la opción ") +
                cabecera.Texto(QStringLiteral("FUNCION")).left(20).trimmed() +
                QStringLiteral(".\nCargue los datos dentro del menú de Opciones correspondiente.");
    Dialogos::MsgBox(texto, Dialogos::Icono::Critico, QStringLiteral("Carga de Combos"));
}

// Applies the same two tests as CargoComboTablas and stops at the first row that passes, so both
// agree on whether a family has anything to show. The mode goes to guarda whole and with an empty
// account, so it has to be a plain mode name.
bool HayFilasTablas(const QString &familia, int largoCodigo, const QString &modo)
{
    Recordset rst;
    abroFamilia(rst, familia);
    for (; !rst.Eof(); rst.MoveNext()) {
        const Fila r{rst.Texto(QStringLiteral("CLAVE")) + QString(largoCodigo, QLatin1Char(' ')),
                     rst.Texto(QStringLiteral("FUNCION"))};
        if (!saltaPorFamilia(familia, r) && guarda(modo, r, {}))
            return true;
    }
    return false;
}

} // namespace RutinasDorsel

namespace RutinasSarvel {

// Takes the whole key range of the family, without the skips of saltaPorFamilia, and leaves the
// rows selected. An empty family gives an empty list and no message.
void CargoListaTablas(ControlDeLista &lista, const QString &familia, int largoCodigo,
                      int largoDescripcion)
{
    lista.Clear();
    Recordset rst;
    abroFamilia(rst, familia);
    for (; !rst.Eof(); rst.MoveNext()) {
        // With a code length of 4, the key "SI15101" gives "01  ", so short codes still line up
        // before the hyphen.
        const QString k =
            rst.Texto(QStringLiteral("CLAVE")) + QString(largoCodigo, QLatin1Char(' '));
        lista.AddItem(k.mid(5, largoCodigo) + QLatin1Char('-') +
                      rst.Texto(QStringLiteral("FUNCION")).left(largoDescripcion).trimmed());
        lista.setSelected(lista.ListCount() - 1, true);
    }
    if (lista.ListCount() > 0)
        lista.setListIndex(0);
}

void CargoListaDepositos(ControlDeLista &lista, const QString &uso, bool seleccionados)
{
    lista.Clear();
    // Position, counted from 1, of the mark that can exclude a deposit from the use asked for. Any
    // other use gives 0, which turns the filter off.
    const int posicion = uso == QLatin1String("LSTA")   ? 21
                         : uso == QLatin1String("DMOV") ? 22
                         : uso == QLatin1String("DREC") ? 23
                         : uso == QLatin1String("DCPR") ? 24
                         : uso == QLatin1String("DFAC") ? 25
                                                        : 0;
    Recordset rst;
    abroCombo(rst, QStringLiteral("SELECT TABLAS.CLAVE,TABLAS.FUNCION FROM TABLAS WHERE "
                                  "CLAVE>='SI151' AND CLAVE<='SI152' ORDER BY CLAVE"));
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString f = rst.Texto(QStringLiteral("FUNCION"));
        // Only an explicit "N" excludes; a blank or a record that ends earlier leaves the deposit
        // in.
        if (posicion > 0 && f.mid(posicion - 1, 1) == QLatin1String("N"))
            continue;
        const QString k = rst.Texto(QStringLiteral("CLAVE")) + QStringLiteral("  ");
        lista.AddItem(k.mid(5, 2) + QLatin1Char('-') + f.left(15).trimmed());
        lista.setSelected(lista.ListCount() - 1, seleccionados);
    }
    if (lista.ListCount() > 0)
        lista.setListIndex(0);
}

namespace {
// Each row of the family as "name;code", the name cut to `largo` and the code of 2.
void cargoNombresConCodigo(ControlDeLista &combo, const QString &prefijo, int largo)
{
    // The name goes first and the code second, the reverse of CargoComboTablas. The combo is not
    // cleared and no entry is made current, so rows are added after whatever it holds already.
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), prefijo);
    for (; !rst.Eof(); rst.MoveNext())
        combo.AddItem(rst.Texto(QStringLiteral("FUNCION")).left(largo).trimmed() +
                      QLatin1Char(';') +
                      QString(rst.Texto(QStringLiteral("CLAVE")) + QStringLiteral("  ")).mid(5, 2));
}
} // namespace

void CargoComboListas(ControlDeLista &combo)
{
    cargoNombresConCodigo(combo, QStringLiteral("SI201"), 15);
}

void CargoComboDepositos(ControlDeLista &combo)
{
    cargoNombresConCodigo(combo, QStringLiteral("SI151"), 20);
}

void CargoComboTiposComprobante(ControlDeLista &combo, int columnaUso)
{
    combo.Clear();
    // Row 0 is not a voucher kind. Blank rows are unused slots and are passed over.
    for (qsizetype i = 1; i < TablaTiposComprobante.size(); ++i) {
        const QString &fila = TablaTiposComprobante[i];
        if (fila.trimmed().isEmpty())
            continue;
        // Usage column 1 reads position 38, column 2 position 42 and column 3 position 46: 34 + 4
        // * 1 is 38, less 1 because mid counts from 0. Either case of the "X" counts as a mark.
        if (fila.mid(34 + 4 * columnaUso - 1, 1).toUpper() == QLatin1String("X"))
            combo.AddItem(fila.left(30).trimmed() + QLatin1Char(';') + fila.mid(32, 2));
    }
}

namespace {
void cargoVendedores(ControlDeLista &control, const QString &separador)
{
    // The combo and the list share this reading and differ only in the separator, which for a
    // combo has to be the ";" set by configuroCombo.
    control.Clear();
    Recordset rst;
    abroCombo(rst, QStringLiteral("SELECT NUMERO,APEYNOM FROM VENDEDOR ORDER BY NUMERO"));
    for (; !rst.Eof(); rst.MoveNext())
        control.AddItem(rst.Texto(QStringLiteral("NUMERO")).trimmed() + separador +
                        rst.Texto(QStringLiteral("APEYNOM")).trimmed());
    if (control.ListCount() > 0)
        control.setListIndex(0);
}
} // namespace

// A missing vendor table content is reported here, while CargoListaVendedores just leaves its list
// empty.
void CargoComboVendedores(ControlDeLista &combo)
{
    configuroCombo(combo);
    cargoVendedores(combo, QStringLiteral(";"));
    if (combo.ListCount() == 0)
        Dialogos::MsgBox(QStringLiteral("No existen Vendedores"), Dialogos::Icono::Critico,
                         QStringLiteral("Carga de Vendedores"));
}

void CargoListaVendedores(ControlDeLista &lista)
{
    cargoVendedores(lista, QStringLiteral(" - "));
}

} // namespace RutinasSarvel
