/*
 * Keeps reports as fixed-width text rows and turns them into fields and back. A key is "SIRE1", a
 * two-character report code, a three-digit group and a two-digit sequence: group 000 holds the
 * head, and in a line's group sequence 00 is the line itself and the others are its accounts.
 * Writes lay fields over a full-width row and go through GrabacionFilas::Grabo, which, except for
 * deletions, also gets the rows as they were read. For the head that means Busco comes first,
 * since it fills the rows that CabezaReporte::Grabo hands over.
 */
#include "ReportesUsuario.h"

#include "Dialogos.h"
#include "Recordset.h"
#include "Secuencia.h"
#include "TablasFilas.h"

namespace ReportesUsuario {

namespace {

// Width of a row in characters. Field positions given to escriboReporte and in the tramos count
// from 1, while mid() and at() count from 0, so position 22 is read with mid(21, ...).
constexpr int kLargoFila = 100;
constexpr int kPrimerEncabezado = 4; // rows "04"-"08" columns 1-10, "09"-"13" columns 11-20

// Pads a short row and cuts a long one, so that reading a field at its fixed place never runs past
// the end, even for a row that is missing or was stored without its trailing blanks.
QString completaReporte(const QString &funcion)
{
    return funcion.leftJustified(kLargoFila, u' ', true);
}

// Takes off trailing blanks only: leading ones hold the fields in their columns, and a full trim
// would shift them all to the left.
QString sinBlancosReporte(QString texto)
{
    while (texto.endsWith(u' '))
        texto.chop(1);
    return texto;
}

// Expects `f` at full width already. The text is padded or cut to exactly `ancho`, so the fields
// after it stay in place: "7" written at position 22 with width 2 becomes "7 " in indexes 21 and
// 22.
void escriboReporte(QString &f, int posicion, int ancho, const QString &texto)
{
    f.replace(posicion - 1, ancho, texto.leftJustified(ancho, u' ', true));
}

// A number typed in a field of digits: -1 when it is blank or holds anything else.
int numeroTipeado(const QString &texto)
{
    // Digits are compared one by one so that signs and inner blanks are refused: " 7 " gives 7,
    // "-7" and "1 2" give -1.
    const QString t = texto.trimmed();
    bool ok = !t.isEmpty();
    for (QChar c : t)
        ok = ok && c >= u'0' && c <= u'9';
    return ok ? t.toInt() : -1;
}

QString tres(int grupo)
{
    return QString::number(grupo).rightJustified(3, u'0');
}

// The head row holding the headings of a column, and where in it they lie.
int filaEncabezado(int columna)
{
    // Columns count from 0 and two share a row: column 5 lies in row 4 + 5 / 2 = 6.
    return kPrimerEncabezado + columna / 2;
}

int posicionEncabezado(int columna)
{
    // The even column of a pair starts at position 1 and the odd one at 31; each has two heading
    // lines of 15 characters, so column 5 takes 31-45 and 46-60.
    return 1 + columna % 2 * 30;
}

// The rows of one line (its row and its accounts), key and FUNCION, in key order.
QList<std::pair<QString, QString>> filasDelRenglon(const QString &codigo, int grupo)
{
    QList<std::pair<QString, QString>> filas;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"),
                                   Prefijo(codigo) + tres(grupo));
    for (; !rst.Eof(); rst.MoveNext())
        filas.append(
            {rst.Texto(QStringLiteral("CLAVE")).trimmed(), rst.Texto(QStringLiteral("FUNCION"))});
    return filas;
}

// Groups start at 1 because 000 is the head's; the -1 of numeroTipeado for unreadable text fails
// here too.
bool renglonValido(int grupo)
{
    return grupo >= 1 && grupo <= kRenglones;
}

// Writes one row over what the window showed, the fields given merged with another
// workstation's change of the others.
bool graboSobre(const QString &clave, const QString &funcion, const QString &leida,
                const QList<GrabacionFilas::Tramo> &tramos, const QString &titulo,
                const QString &registro)
{
    // The row goes with the text it had when read, so that a change made since can be noticed, and
    // `tramos` must name the very fields the caller laid over it.
    GrabacionFilas::Leidas leidas{{clave, leida}};
    GrabacionFilas::Fila f{QStringLiteral("I"), clave, sinBlancosReporte(funcion)};
    f.tramos = tramos;
    return GrabacionFilas::Grabo({f}, titulo,
                                 QStringLiteral("El reporte no fue grabado: sus filas quedan como "
                                                "estaban."),
                                 &leidas, registro);
}

} // namespace

// Keeps the last two characters typed and fills with zeros: "7" gives "07" and "123" gives "23".
// Blank input gives an empty code, which the functions below take as no report.
QString CodigoReporte(const QString &tipeado)
{
    const QString codigo = tipeado.trimmed();
    return codigo.isEmpty() ? QString() : codigo.right(2).rightJustified(2, u'0');
}

// With a two-character code the prefix is seven long, which is why group and sequence are cut from
// a key at indexes 7 and 10.
QString Prefijo(const QString &codigo)
{
    return QStringLiteral("SIRE1") + codigo;
}

// Report "07", group 12, sequence 3 gives "SIRE10701203". The zeros keep keys of equal length and
// their text order the same as their numeric order.
QString Clave(const QString &codigo, int grupo, int secuencia)
{
    return Prefijo(codigo) + tres(grupo) + QString::number(secuencia).rightJustified(2, u'0');
}

// Clears the fields before looking, so a failed search leaves defaults and no data of the report
// shown before. The code and the rows read stay in the object for the next Grabo.
bool CabezaReporte::Busco(const QString &codigo)
{
    Datos = {};
    m_codigo = codigo;
    m_leidas.clear();
    if (codigo.isEmpty())
        return false;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"),
                                   Prefijo(codigo) + QStringLiteral("000"));
    for (; !rst.Eof(); rst.MoveNext())
        m_leidas.insert(rst.Texto(QStringLiteral("CLAVE")).trimmed(),
                        rst.Texto(QStringLiteral("FUNCION")));
    // A row that is not there reads as blanks, so its fields come out empty with no further test.
    const auto fila = [this, &codigo](int n) {
        return completaReporte(m_leidas.value(Clave(codigo, 0, n)));
    };
    // Row 00 decides whether the report exists; the other head rows may be missing.
    if (!m_leidas.contains(Clave(codigo, 0, 0)))
        return false;
    const QString cero = fila(0);
    Datos.nombre = cero.mid(0, 20).trimmed();
    // A blank, unreadable or out-of-range count becomes 1, and in the same way an unknown type
    // letter below becomes P, so the window gets only values it can show.
    const int columnas = numeroTipeado(cero.mid(21, 2));
    Datos.columnas = columnas >= 1 && columnas <= kColumnas ? columnas : 1;
    const QChar tipo = cero.at(24);
    Datos.tipo = tipo == u'F' || tipo == u'S' || tipo == u'C' ? tipo : QChar(u'P');
    // Titles 0 and 1 share row 01, titles 2 and 3 row 02, each pair at indexes 0 and 30.
    for (int i = 0; i < 4; ++i)
        Datos.titulos[i] = fila(1 + i / 2).mid(i % 2 * 30, 30).trimmed();
    for (int i = 0; i < 2; ++i)
        Datos.descripciones[i] = fila(3).mid(i * 30, 30).trimmed();
    for (int c = 0; c < kColumnas; ++c)
        for (int l = 0; l < 2; ++l)
            Datos.encabezados[c][l] =
                fila(filaEncabezado(c)).mid(posicionEncabezado(c) - 1 + l * 15, 15).trimmed();
    return true;
}

bool CabezaReporte::Grabo(const QString &codigo, const QString &titulo)
{
    if (codigo.isEmpty())
        return false;
    // The rows read count only for the code they were read under. Saving under another code starts
    // with none, so its rows go out as new ones, with empty earlier texts.
    GrabacionFilas::Leidas leidas = codigo == m_codigo ? m_leidas : GrabacionFilas::Leidas();
    QList<GrabacionFilas::Fila> filas;
    const auto fila = [&](int n, const QString &funcion, QList<GrabacionFilas::Tramo> tramos) {
        const QString clave = Clave(codigo, 0, n);
        if (!leidas.contains(clave))
            leidas.insert(clave, QString());
        // A heading row left blank is removed instead of stored. Rows 00 to 03 are written even
        // when blank; without row 00 Busco would not find the report.
        const bool blanca = funcion.trimmed().isEmpty() && n >= kPrimerEncabezado;
        GrabacionFilas::Fila f{blanca ? QStringLiteral("D") : QStringLiteral("I"), clave,
                               blanca ? QString() : sinBlancosReporte(funcion)};
        f.tramos = std::move(tramos);
        filas.append(f);
    };
    // Row 00 is built over the text read, so the positions outside the three fields keep what they
    // held.
    QString cero = completaReporte(leidas.value(Clave(codigo, 0, 0)));
    escriboReporte(cero, 1, 20, Datos.nombre);
    escriboReporte(cero, 22, 2, QString::number(Datos.columnas));
    escriboReporte(cero, 25, 1, QString(Datos.tipo));
    fila(0, cero, {{1, 20}, {22, 2}, {25, 1}});
    for (int n = 1; n <= 3; ++n) {
        QString f(kLargoFila, u' ');
        // Rows 01 and 02 take two titles each (row 02 takes titles 2 and 3) and row 03 the
        // descriptions. The reference keeps the chosen array alive for the rest of the pass.
        const auto &textos = n < 3 ? std::array<QString, 2>{Datos.titulos[(n - 1) * 2],
                                                            Datos.titulos[(n - 1) * 2 + 1]}
                                   : Datos.descripciones;
        escriboReporte(f, 1, 30, textos[0]);
        escriboReporte(f, 31, 30, textos[1]);
        fila(n, f, {{1, 30}, {31, 30}});
    }
    for (int n = kPrimerEncabezado; n < kPrimerEncabezado + kColumnas / 2; ++n) {
        QString f(kLargoFila, u' ');
        // Inverse of filaEncabezado: row 6 holds columns 4 and 5. The two must change together, or
        // headings would come back under other columns.
        for (int c = (n - kPrimerEncabezado) * 2; c < (n - kPrimerEncabezado) * 2 + 2; ++c)
            for (int l = 0; l < 2; ++l)
                escriboReporte(f, posicionEncabezado(c) + l * 15, 15, Datos.encabezados[c][l]);
        fila(n, f, {});
    }
    if (!GrabacionFilas::Grabo(filas, titulo,
                               QStringLiteral("El reporte no fue grabado: sus filas quedan como "
                                              "estaban."),
                               &leidas, QStringLiteral("el reporte ") + codigo))
        return false;
    // Reads the head again so that a second save compares with what is now stored and not with the
    // rows from before this one.
    Busco(codigo);
    return true;
}

bool EliminoReporte(const QString &codigo, const QString &titulo)
{
    if (codigo.isEmpty())
        return false;
    // The key given is just the report's prefix, which its head, lines and accounts share, so they
    // go in one operation.
    return GrabacionFilas::Grabo({{QStringLiteral("L"), Prefijo(codigo), {}}}, titulo,
                                 QStringLiteral("El reporte no fue eliminado: sus filas quedan "
                                                "como estaban."));
}

QStringList ListoRenglones(const QString &codigo)
{
    QStringList items;
    if (codigo.isEmpty())
        return items;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), Prefijo(codigo));
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString clave = rst.Texto(QStringLiteral("CLAVE")).trimmed();
        // Leaves out the head, group 000, and the accounts, whose sequence is not 00. An item
        // starts with its three-digit group, a blank and then the row's text, months included.
        if (clave.mid(7, 3) != QLatin1String("000") && clave.mid(10, 2) == QLatin1String("00"))
            items << clave.mid(7, 3) + u' ' +
                         sinBlancosReporte(rst.Texto(QStringLiteral("FUNCION")));
    }
    return items;
}

QStringList ListoCuentas(const QString &codigo, int grupo)
{
    QStringList items;
    if (codigo.isEmpty() || !renglonValido(grupo))
        return items;
    for (const auto &[clave, funcion] : filasDelRenglon(codigo, grupo))
        if (clave.mid(10, 2) != QLatin1String("00"))
            items << clave.mid(10, 2) + u' ' + sinBlancosReporte(funcion);
    return items;
}

// Cuts the text into cells of two characters, one for each column, and gives the message for the
// first bad one or nothing when all pass. Blank cells are allowed anywhere, and "3 " reads as 3
// because a cell is trimmed.
std::optional<QString> ControlMeses(const QString &meses)
{
    const QString texto = meses.leftJustified(2 * kColumnas, u' ', true);
    for (int i = 0; i < kColumnas; ++i) {
        const QString casilla = texto.mid(i * 2, 2);
        if (casilla.trimmed().isEmpty())
            continue;
        const int mes = numeroTipeado(casilla);
        if (mes < 1 || mes > kMeses)
            return QStringLiteral("Verifique los meses.");
    }
    return std::nullopt;
}

ClaseCuenta ClasificoCuenta(const QString &cuenta)
{
    // Padding to 12 lets the fixed indexes below be read however short the account is; a blank
    // account ends as Fondos.
    const QString c = cuenta.leftJustified(12, u' ', true);
    if (c.at(0) == u'<')
        return c.at(3) == u'>' && !c.mid(1, 2).trimmed().isEmpty() ? ClaseCuenta::Referencia
                                                                   : ClaseCuenta::Invalida;
    // Takes a range such as "R001-002", with groups at indexes 1-3 and 5-7. Both need all three
    // digits and must be valid lines, so "R1-2" is invalid.
    if (c.at(0) == u'R') {
        const auto dentro = [](const QString &grupo) {
            const int n = numeroTipeado(grupo);
            return grupo.size() == 3 && grupo.trimmed().size() == 3 && renglonValido(n);
        };
        return dentro(c.mid(1, 3)) && dentro(c.mid(5, 3)) ? ClaseCuenta::Referencia
                                                          : ClaseCuenta::Invalida;
    }
    return ClaseCuenta::Fondos;
}

Cuenta DesarmoCuenta(const QString &funcion)
{
    const QString f = completaReporte(funcion);
    Cuenta c;
    c.cuenta = sinBlancosReporte(f.mid(0, 12));
    c.centro = sinBlancosReporte(f.mid(12, 12));
    c.area = f.at(25) == u'S';
    // Positions 31-50 are read twice, as the text of a reference and as the first four amounts.
    // Which reading holds depends on ClasificoCuenta, and GraboCuenta writes just one of them.
    c.sumaRenglones = sinBlancosReporte(f.mid(30, 20));
    for (int i = 0; i < 8; ++i)
        c.importes[i] = sinBlancosReporte(f.mid(30 + i * 5, 5));
    return c;
}

bool GraboRenglon(const QString &codigo, int grupo, const QString &texto, const QString &meses,
                  const QString &leida, const QString &titulo)
{
    if (codigo.isEmpty() || !renglonValido(grupo))
        return false;
    if (const std::optional<QString> error = ControlMeses(meses)) {
        Dialogos::MsgBox(*error, Dialogos::Icono::Exclamacion, titulo);
        return false;
    }
    // The two fields, 1-30 and 31-100, cover the whole row. The months are padded first, so cells
    // emptied in the window are emptied in the row as well.
    QString f = completaReporte(leida);
    escriboReporte(f, 1, 30, texto);
    escriboReporte(f, 31, 70, meses.leftJustified(2 * kColumnas, u' ', true));
    return graboSobre(Clave(codigo, grupo, 0), f, leida, {{1, 30}, {31, 70}}, titulo,
                      QStringLiteral("el renglón ") + tres(grupo));
}

bool GraboCuenta(const QString &codigo, int grupo, const QString &secuencia, const Cuenta &c,
                 const QString &leida, const QString &titulo)
{
    // Uses the last two characters typed, so "105" means sequence 5; blank or non-numeric input
    // gives -1 and is refused without a message.
    const int numero = numeroTipeado(secuencia.trimmed().right(2));
    if (codigo.isEmpty() || !renglonValido(grupo) || numero < 0)
        return false;
    // Key 00 belongs to the line's own row, and an account saved there would overwrite its text
    // and months.
    if (numero == 0) {
        Dialogos::MsgBox(QStringLiteral("La Secuencia 00 es la del Renglón mismo: ingrese una "
                                        "de 01 a 99."),
                         Dialogos::Icono::Exclamacion, titulo);
        return false;
    }
    const ClaseCuenta clase = ClasificoCuenta(c.cuenta);
    if (clase == ClaseCuenta::Invalida) {
        Dialogos::MsgBox(QStringLiteral("Verifique el rango."), Dialogos::Icono::Exclamacion,
                         QStringLiteral("Error en rango"));
        return false;
    }
    QString f = completaReporte(leida);
    escriboReporte(f, 1, 12, c.cuenta);
    escriboReporte(f, 13, 12, c.centro);
    escriboReporte(f, 26, 1, c.area ? QStringLiteral("S") : QStringLiteral("N"));
    // Each field written is also listed here; a field left out would not count as changed by this
    // save.
    QList<GrabacionFilas::Tramo> tramos{{1, 12}, {13, 12}, {26, 1}};
    // A reference fills 31-50 with its text and leaves 51-70 as read; any other account fills
    // 31-70 with eight amounts of five characters. Writing both would make one overwrite the
    // other.
    if (clase == ClaseCuenta::Referencia) {
        escriboReporte(f, 31, 20, c.sumaRenglones);
        tramos.append({31, 20});
    } else {
        for (int i = 0; i < 8; ++i) {
            escriboReporte(f, 31 + i * 5, 5, c.importes[i]);
            tramos.append({31 + i * 5, 5});
        }
    }
    return graboSobre(Clave(codigo, grupo, numero), f, leida, tramos, titulo,
                      QStringLiteral("la secuencia ") + QString::number(numero) +
                          QStringLiteral(" del renglón ") + tres(grupo));
}

bool EliminoRenglon(const QString &codigo, int grupo, const QString &titulo)
{
    if (codigo.isEmpty() || !renglonValido(grupo))
        return false;
    // The key stops after the group, so the line's row and its accounts are deleted together.
    return GrabacionFilas::Grabo({{QStringLiteral("L"), Prefijo(codigo) + tres(grupo), {}}}, titulo,
                                 QStringLiteral("El renglón no fue eliminado: sus filas quedan "
                                                "como estaban."));
}

bool EliminoCuenta(const QString &codigo, int grupo, int secuencia, const QString &titulo)
{
    // Sequence 0 is refused because that key is the line's own row, which EliminoRenglon deletes
    // along with its accounts.
    if (codigo.isEmpty() || !renglonValido(grupo) || secuencia < 1 || secuencia > 99)
        return false;
    return GrabacionFilas::Grabo({{QStringLiteral("L"), Clave(codigo, grupo, secuencia), {}}},
                                 titulo,
                                 QStringLiteral("La secuencia no fue eliminada: sus filas quedan "
                                                "como estaban."));
}

bool CopioRenglon(const QString &codigo, int grupo, const QString &nuevo, const QString &titulo)
{
    const int destino = numeroTipeado(nuevo);
    if (codigo.isEmpty() || !renglonValido(grupo) || !renglonValido(destino) || destino == grupo)
        return false;
    Recordset rst;
    // A number already in use is told to the user before any row is prepared.
    if (RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE"),
                                       Prefijo(codigo) + tres(destino))) {
        Dialogos::MsgBox(QStringLiteral("El Renglón ") + tres(destino) +
                             QStringLiteral(" ya existe."),
                         Dialogos::Icono::Exclamacion, titulo);
        return false;
    }
    GrabacionFilas::Leidas leidas;
    QList<GrabacionFilas::Fila> filas;
    for (const auto &[clave, funcion] : filasDelRenglon(codigo, grupo)) {
        QString nueva = clave;
        // Only the group changes, so accounts keep their sequences: "SIRE10701203" copied to group
        // 15 becomes "SIRE10701503".
        nueva.replace(7, 3, tres(destino));
        // A row made meanwhile under the new number refuses the copy.
        leidas.insert(nueva, QString());
        filas.append({QStringLiteral("I"), nueva, funcion});
    }
    if (filas.isEmpty())
        return false;
    return GrabacionFilas::Grabo(filas, titulo,
                                 QStringLiteral("El renglón no fue copiado: no se grabó ninguna "
                                                "de sus filas."),
                                 &leidas, QStringLiteral("el renglón ") + tres(destino));
}

bool GeneroCuentas(const QString &codigo, int grupo, const QString &cuentas,
                   const Cuenta &plantilla, const QString &titulo)
{
    if (codigo.isEmpty() || !renglonValido(grupo))
        return false;
    const auto filas = filasDelRenglon(codigo, grupo);
    // Rows come in key order, so the last one holds the highest sequence and new accounts follow
    // it; gaps left by deleted ones are not filled.
    QString secuencia = filas.isEmpty() ? QStringLiteral("00") : filas.last().first.mid(10, 2);
    GrabacionFilas::Leidas leidas;
    QList<GrabacionFilas::Fila> nuevas;
    // The accounts come as one text in slots of 12 characters. The first blank slot ends the list,
    // and whatever follows it is ignored.
    for (qsizetype i = 0; i < cuentas.size(); i += 12) {
        const QString cuenta = cuentas.mid(i, 12);
        if (cuenta.trimmed().isEmpty())
            break;
        const std::optional<QString> siguiente = Secuencia::Sequence(secuencia);
        // Rows are only gathered in this loop and saved after it, so running out of sequences
        // leaves the table as it was.
        if (!siguiente) {
            Dialogos::MsgBox(QStringLiteral("El Renglón ") + tres(grupo) +
                                 QStringLiteral(" no admite más de 99 Secuencias: no se generó "
                                                "ninguna Cuenta."),
                             Dialogos::Icono::Exclamacion, titulo);
            return false;
        }
        secuencia = *siguiente;
        QString f(kLargoFila, u' ');
        escriboReporte(f, 1, 12, cuenta);
        escriboReporte(f, 13, 12, plantilla.centro);
        escriboReporte(f, 26, 1, plantilla.area ? QStringLiteral("S") : QStringLiteral("N"));
        for (int j = 0; j < 8; ++j)
            escriboReporte(f, 31 + j * 5, 5, plantilla.importes[j]);
        // The sequence is already two characters of text here, so the key is joined directly and
        // not through Clave, which takes a number.
        const QString clave = Prefijo(codigo) + tres(grupo) + secuencia;
        // Another workstation's sequence made meanwhile refuses the generation.
        leidas.insert(clave, QString());
        nuevas.append({QStringLiteral("I"), clave, sinBlancosReporte(f)});
    }
    // With no account in the first slot there is nothing to save, and the result is false without
    // a message.
    if (nuevas.isEmpty())
        return false;
    return GrabacionFilas::Grabo(nuevas, titulo, QStringLiteral("No se generó ninguna Cuenta."),
                                 &leidas, QStringLiteral("el renglón ") + tres(grupo));
}

} // namespace ReportesUsuario
