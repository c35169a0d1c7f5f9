/*
 * Loads and saves the small child lists of a customer or supplier, proposes the next code of a
 * master, and fills in the party's own wording of an article. The two lists follow one pattern: a
 * FilasHijas is built for the table, the read fills it together with what the window shows, and
 * the save hands the edited rows to that same object. The object given to a save must therefore be
 * the one its read filled. The code proposal depends on the global level structure, which it loads
 * anew on each call.
 */
#include "RutinasDorselCliProv.h"

#include "ClsEmailsclte.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasGeneralesNumeros.h"

namespace RutinasDorsel {

namespace {

// The address table of one side and the column in it that holds the party's code.
struct TablaMails
{
    QString tabla, parte;
};

TablaMails mailsDe(const QString &tipo)
{
    if (tipo == QLatin1String("P"))
        return {QStringLiteral("EMAILSPROV"), QStringLiteral("PROVEEDOR")};
    return {QStringLiteral("EMAILSCLTE"), QStringLiteral("CLIENTE")};
}

// The row's element, the list grown to reach it.
QString &elemento(QStringList &etiquetas, int indice)
{
    while (etiquetas.size() <= indice)
        etiquetas.append(QString());
    return etiquetas[indice];
}

} // namespace

FilasHijas FilasMailsCliProv(const QString &tipo)
{
    const TablaMails t = mailsDe(tipo);
    return FilasHijas(t.tabla, {{t.parte}}, {{QStringLiteral("TIPO")}},
                      {{QStringLiteral("EMAIL")}});
}

void LeoMailsCliProv(const QString &codigo, GrillaMails &grilla, FilasHijas &leidas)
{
    // Emptied first, so rows of the previous party do not linger below a shorter list.
    grilla = GrillaMails();
    leidas.Leo(Gestion(), {codigo.trimmed()});
    size_t fila = 0;
    for (const FilasHijas::Fila &f : leidas.Leidas()) {
        if (fila == grilla.size())
            break;
        grilla[fila][0] = f.value(0).toString();
        grilla[fila][1] = ClsEmailsclte::EnUnaLinea(f.value(1).toString());
        ++fila;
    }
}

// Rebuilds the stored form before saving. Two stored lines A and B appear in the grid as "A;B"; if
// that text comes back untouched under the same purpose, the two-line original replaces it and the
// row counts as unchanged. Edited to "A;C", it goes on as typed. Purposes are matched without
// regard to case, and blanks around the addresses do not count as an edit.
bool GraboMailsCliProv(const QString &codigo, const GrillaMails &grilla, FilasHijas &leidas)
{
    QList<FilasHijas::Fila> filas;
    for (const auto &fila : grilla)
        if (!fila[0].trimmed().isEmpty() && !fila[1].trimmed().isEmpty())
            filas.append({fila[0].trimmed(), fila[1]});
    // An address the grid shows as it was read stays as it is stored, its lines kept apart.
    for (FilasHijas::Fila &f : filas)
        for (const FilasHijas::Fila &l : leidas.Leidas())
            if (l.value(0).toString().compare(f.value(0).toString(), Qt::CaseInsensitive) == 0 &&
                ClsEmailsclte::EnUnaLinea(l.value(1).toString()) == f.value(1).toString().trimmed())
                f[1] = l.value(1);
    return leidas.Grabo(Gestion(), {codigo}, filas, QStringLiteral("Grabando E-Mails"));
}

// The share is declared as a double, so it is handled as a number, while the grid holds it as
// text.
FilasHijas FilasIntegrantesSociedad()
{
    return FilasHijas(QStringLiteral("PROVPARSOC"), {{QStringLiteral("PROVEEDOR")}},
                      {{QStringLiteral("INTEGRANTE")}},
                      {{QStringLiteral("PARTICIPACION"), FilasHijas::Tipo::Doble}});
}

// Reads the rows twice: `leidos` keeps the plain rows that the save will compare with, and the
// join brings the partner's name, which that table does not hold.
void LeoIntegrantesSociedad(const QString &proveedor, IntegrantesSociedad &integrantes,
                            FilasHijas &leidos)
{
    integrantes.clear();
    leidos.Leo(Gestion(), {proveedor.trimmed()});
    Recordset rst;
    RutinasBaseDatos::AbroRecordsetGestion(
        rst,
        QStringLiteral("SELECT S.INTEGRANTE, P.RAZONSOC, S.PARTICIPACION FROM PROVPARSOC S "
                       "INNER JOIN PROVEEDO P ON P.NUMERO = S.INTEGRANTE "
                       "WHERE S.PROVEEDOR = ? ORDER BY S.INTEGRANTE"),
        {proveedor.trimmed()});
    for (; !rst.Eof(); rst.MoveNext()) {
        const double participacion = rst.Fields(QStringLiteral("PARTICIPACION")).toDouble();
        if (participacion > 0)
            integrantes.append({rst.Texto(QStringLiteral("INTEGRANTE")).trimmed(),
                                rst.Texto(QStringLiteral("RAZONSOC")).trimmed(),
                                RutinasGenerales::TextoNumero(participacion)});
    }
}

// The name in column 1 is only for display and is not saved. Bringing a partner's share down to 0
// takes the partner off the list.
bool GraboIntegrantesSociedad(const QString &proveedor, const IntegrantesSociedad &integrantes,
                              FilasHijas &leidos)
{
    QList<FilasHijas::Fila> filas;
    for (const auto &integrante : integrantes) {
        const double participacion = RutinasGenerales::ConviertoNumero(integrante[2]);
        if (!integrante[0].trimmed().isEmpty() && participacion > 0)
            filas.append({integrante[0].trimmed(), participacion});
    }
    return leidos.Grabo(Gestion(), {proveedor}, filas, QStringLiteral("Grabando Integrantes"));
}

// Splits a code into the levels above and the last level, finds the highest code under the same
// upper levels and adds one to its last part. With levels of 2 and 3 digits, typing "12005" gives
// the prefix "12"; if the highest code there is "12087", the proposal is "12088". Nothing is
// reserved: two users asking at the same moment can be given the same code.
QString PropongoProximoCodigo(const QString &tipo, const QString &tipeado, const QString &enLugar)
{
    QString tabla = QStringLiteral("VENDEDOR");
    QString estructura = QStringLiteral("13"); // one level of three digits
    if (tipo == QLatin1String("P")) {
        tabla = QStringLiteral("PROVEEDO");
        estructura = DatosGenerales.EstructuraProveedores;
    } else if (tipo == QLatin1String("C")) {
        tabla = QStringLiteral("CLIENTES");
        estructura = DatosGenerales.EstructuraClientes;
    } else if (tipo == QLatin1String("A")) {
        tabla = QStringLiteral("ARTICULO");
        estructura = DatosGenerales.EstructuraArticulos;
    }
    RutinasSarvel::LeoEstructuraNiveles(estructura);
    // A master without levels has no last part to count on, so the answer is empty and no message
    // is shown.
    if (CantidadNiveles < 1)
        return {};
    // Adds up the levels before the last; a structure of one level gives 0, an empty prefix and a
    // search over the whole master.
    int largoPrefijo = 0;
    for (int i = 1; i < CantidadNiveles; ++i)
        largoPrefijo += DigitosNivel[i];
    const int digitos = DigitosNivel[CantidadNiveles];
    // `enLugar` replaces the typed code entirely when it is given; the two are not combined.
    const QString prefijo = (enLugar.isEmpty() ? tipeado : enLugar).left(largoPrefijo);

    Recordset rst;
    RutinasBaseDatos::AbroRecordsetGestion(rst,
                                           QStringLiteral("SELECT MAX(NUMERO) AS MAXIMO FROM ") +
                                               tabla + QStringLiteral(" WHERE NUMERO LIKE ?") +
                                               QLatin1String(Dialecto::kEscapeLike),
                                           {Dialecto::PrefijoLike(prefijo)});
    // The maximum is that of a text column, which agrees with the numeric order as long as the
    // last parts have equal length.
    const QString maximo = rst.Texto(QStringLiteral("MAXIMO")).trimmed();
    const qint64 siguiente =
        static_cast<qint64>(RutinasGenerales::ConviertoNumero(maximo.mid(largoPrefijo))) + 1;
    // Past the last level's highest value the code would wrap to one that exists.
    if (QString::number(siguiente).size() > digitos) {
        Dialogos::MsgBox(QStringLiteral("No quedan códigos libres después de ") + maximo +
                             QStringLiteral("."),
                         Dialogos::Icono::Exclamacion, QStringLiteral("Próximo Código"));
        return {};
    }
    // The zero fill keeps the new code at full length, so the next text maximum still finds the
    // highest number: 9 is followed by "010", not "10".
    return prefijo + QString::number(siguiente).rightJustified(digitos, QLatin1Char('0'));
}

// Looks for the party's own row first and then for the general one, stored under party "0"; the
// second query runs only when the first finds nothing. With `usar` other than "S" neither runs.
// The list is changed in place and grows when it is too short for the code or the first line.
void CargoDescripcionCliProv(QStringList &etiquetas, const QString &usar, const QString &tipo,
                             const QString &parte)
{
    constexpr int kArticulo = 1, kDescripcion = 2, kNumeroParte = 38, kPrimerRenglon = 39;
    const QString articulo = elemento(etiquetas, kArticulo);
    Recordset rst;
    const QString sentencia = QStringLiteral(
        "SELECT NUMERO, DESCRIPCION FROM DESCRIPCIONES WHERE ARTICULO = ? AND TIPO = ? "
        "AND CLIPROV = ?");
    const bool hallada = usar == QLatin1String("S") &&
                         (RutinasBaseDatos::AbroRecordsetGestion(
                              rst, sentencia, {articulo.trimmed(), tipo, parte.trimmed()}) ||
                          RutinasBaseDatos::AbroRecordsetGestion(
                              rst, sentencia, {articulo.trimmed(), tipo, QStringLiteral("0")}));
    if (!hallada) {
        elemento(etiquetas, kNumeroParte) = articulo;
        elemento(etiquetas, kPrimerRenglon) = elemento(etiquetas, kDescripcion);
        return;
    }
    // A row may hold a description without a code of its own; the article's code then stands
    // beside the party's text.
    const QString numero = rst.Texto(QStringLiteral("NUMERO")).trimmed();
    elemento(etiquetas, kNumeroParte) = numero.isEmpty() ? articulo : numero;
    // With a list of 42 elements, places 39 to 41 take three lines and a fourth is dropped. The
    // first line is written even if the list must grow for it. Only a carriage return with line
    // feed parts the lines.
    const QStringList renglones =
        rst.Texto(QStringLiteral("DESCRIPCION")).trimmed().split(QStringLiteral("\r\n"));
    // Lines beyond the form's array have no field to go to.
    for (qsizetype i = 0; i < renglones.size(); ++i)
        if (kPrimerRenglon + i < etiquetas.size() || i == 0)
            elemento(etiquetas, kPrimerRenglon + static_cast<int>(i)) = renglones.at(i);
}

} // namespace RutinasDorsel
