/*
 * Gives the tax books their common pieces: fixed-width record layouts, the query of a period's
 * sales, readers for its rows, the text lines of the control listings and a checked write.
 * AbroVentasDelPeriodo opens the rows, and NumeroDoce, Importe and CompradorDe read them by the
 * column names and aliases that the query selects. The functions keep no state of their own, but
 * some depend on the global DatosGenerales and on the open ConexionGestionData.
 */
#include "ApoyoLibros.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasSarvelTiposComprobante.h"

#include <QIODevice>

namespace ApoyoLibros {

// Each field gives its start, counted from 1, and its length. The fields are contiguous and cover
// positions 1 to 16, so a layout that extends this one must continue at 17.
std::vector<RegistroFijo::Campo> AperturaComprobante()
{
    using namespace RegistroFijo;
    return {Constante(1, QStringLiteral("1")), Fecha(2, 8, QStringLiteral("yyyyMMdd")),
            Texto(10, 2), Texto(12, 1), Texto(13, 4)};
}

// Continues from 17 without gaps up to 148 (the last field is 145 plus 4), so further fields start
// at 149.
std::vector<RegistroFijo::Campo> AperturaVenta()
{
    using namespace RegistroFijo;
    std::vector<Campo> c = AperturaComprobante();
    // RegistroFijo::Ceros is qualified because this namespace has a Ceros of its own, which
    // returns a text and not a field.
    for (Campo f :
         {Texto(17, 20), Texto(37, 20), Texto(57, 2), RegistroFijo::Ceros(59, 11), Texto(70, 30),
          Centavos(100, 15), Centavos(115, 15), Centavos(130, 15), Centavos(145, 4)})
        c.push_back(f);
    return c;
}

// Positions count from 1, as in the record layouts: Mid("ABCDE", 2, 3) gives "BCD".
QString Mid(const QString &texto, int desde, int largo)
{
    return texto.mid(desde - 1, largo);
}

QString Ceros(int largo)
{
    return QString(largo, u'0');
}

// Keeps the last 11 digits as a number, which needs 64 bits. Leading zeros disappear, and a text
// without digits gives 0.
qint64 DigitosCuit(const QString &cuit)
{
    return RutinasGenerales::DejoSoloDigitos(cuit, DatosGenerales.PAIS).right(11).toLongLong();
}

double Importe(const Recordset &rst, const char *columna)
{
    return RutinasGenerales::RedondeoImportes(rst.Fields(QLatin1String(columna)).toDouble());
}

// CUIT and IMPUESTO exist in both the document and the customer, so the customer's come as CUITCLI
// and IMPCLI, names that CompradorDe relies on. The list ends without a comma; the caller adds it.
QString ColumnasVentasDelPeriodo()
{
    return QStringLiteral(
        "CTACLICOMP.CLIENTE, CTACLICOMP.NROINTERNO, CTACLICOMP.CODIGO, "
        "CTACLICOMP.FECEMISION, CTACLICOMP.NROREAL, CTACLICOMP.LETRA, CTACLICOMP.NROREALCLI, "
        "CTACLICOMP.FISCAL, CTACLICOMP.HASTAFAC, CTACLICOMP.IMPUESTO, CTACLICOMP.CUIT, "
        "CTACLICOMP.RAZSOCIAL, CTACLICOMP.TOTALML, CTACLICOMP.GRAVT1ML, CTACLICOMP.NOGRAVT1ML, "
        "CTACLICOMP.IVAT1ML, TABLAS.ALFA02, TABLAS.ALFA14, CLIENTES.RAZONSOC, "
        "CLIENTES.CUIT AS CUITCLI, CLIENTES.IMPUESTO AS IMPCLI, CLIENTES.CODIGOCUIT");
}

// otrasColumnas and orden cannot be empty, since a comma and ORDER BY are written before them
// regardless. condicion may be empty, or else must begin with its own " AND ". Its placeholders
// take valores in order, after the two dates, so otrasColumnas must hold no placeholder.
void AbroVentasDelPeriodo(Recordset &rst, const QString &otrasColumnas, const QDate &desde,
                          const QDate &hasta, const QString &condicion, const QVariantList &valores,
                          const QString &orden, qint16 tipoCursor)
{
    // Both dates are included. The tables are joined by equality, so a document without its
    // customer or without its row in TABLAS does not appear.
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT ") + ColumnasVentasDelPeriodo() + QStringLiteral(", ") +
            otrasColumnas +
            QStringLiteral(" FROM CTACLICOMP, CLIENTES, TABLAS WHERE CTACLICOMP.FECEMISION>=? AND "
                           "CTACLICOMP.FECEMISION<=? AND TABLAS.CLAVE=") +
            RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                           QStringLiteral("CTACLICOMP.CODIGO")) +
            QStringLiteral(" AND TABLAS.ALFA05='S' AND (TABLAS.ALFA11='-' OR TABLAS.ALFA11='+') "
                           "AND CTACLICOMP.NROREALCLI=CLIENTES.NUMERO") +
            condicion + QStringLiteral(" ORDER BY ") + orden,
        QVariantList{desde, hasta} + valores, tipoCursor, 3, *ConexionGestionData);
}

// "1234" gives "000000001234"; a longer number keeps its last 12 characters.
QString NumeroDoce(const Recordset &rst)
{
    return rst.Texto(QStringLiteral("NROREAL")).trimmed().rightJustified(12, u'0').right(12);
}

// With ocasional the identity comes from the document itself, otherwise from the customer's
// record. The name falls back to the customer's when the document has none, but the CUIT has no
// such fallback.
Comprador CompradorDe(const Recordset &rst, bool ocasional)
{
    Comprador c;
    c.documento = rst.Texto(QStringLiteral("CODIGOCUIT")).trimmed();
    if (c.documento.isEmpty())
        c.documento = QStringLiteral("80");
    c.impuesto = rst.Texto(QStringLiteral("IMPUESTO")).trimmed();
    // The document's own value comes first; the customer's is used only when that one is blank.
    if (c.impuesto.isEmpty())
        c.impuesto = rst.Texto(QStringLiteral("IMPCLI")).trimmed();
    c.cuit = rst.Texto(ocasional ? QStringLiteral("CUIT") : QStringLiteral("CUITCLI"));
    const QString razon = rst.Texto(QStringLiteral("RAZSOCIAL"));
    c.nombre =
        ocasional && !razon.trimmed().isEmpty() ? razon : rst.Texto(QStringLiteral("RAZONSOC"));
    return c;
}

// Centres on 132 columns with spaces on the left only: 20 characters get 56 spaces. The maximum
// with 0 leaves a text wider than the line without padding.
QString Centrado(const QString &texto)
{
    return QString(std::max<qsizetype>(0, (132 - texto.size()) / 2), u' ') + texto;
}

QString LineaPeriodo(int mes, int anio)
{
    return Centrado(QStringLiteral("Periodo : ") + QString::number(mes).rightJustified(2, u'0') +
                    QStringLiteral(" / ") + QString::number(anio));
}

// The true in each leftJustified also cuts what is too long, so the columns stay aligned. Both
// party labels measure 13 characters, and with a valid date the line has 100.
QString LineaControl(const QDate &fecha, const QString &tipo, const QString &descripcion,
                     const QString &numero, const QString &letra, bool venta, const QString &parte,
                     const QString &nombre)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  ") +
           tipo.leftJustified(2, u' ', true) + QStringLiteral("  ") +
           descripcion.leftJustified(15, u' ', true) + u' ' +
           RutinasDorsel::FormateoNumeroComprobante(numero, DatosGenerales.PAIS)
               .leftJustified(13, u' ', true) +
           QStringLiteral("   ") + letra.leftJustified(1, u' ', true) +
           (venta ? QStringLiteral("   Cliente   ") : QStringLiteral("   Proveedor ")) +
           parte.leftJustified(8, u' ', true) + nombre.leftJustified(30, u' ', true);
}

QString SuperaRegistros(const QString &nombre)
{
    return QStringLiteral("El archivo ") + nombre +
           QStringLiteral(" supera los registros que admite su formato.");
}

// Only tells the user; stopping is up to the caller.
void Paro(const QString &texto, const QString &titulo)
{
    Dialogos::MsgBox(texto + QStringLiteral("\n\nSe cancelará el proceso."),
                     Dialogos::Icono::Critico, titulo);
}

// An absent record means that it could not be built, and the reason is shown. A failed or short
// write also gives false but shows nothing, so the caller has to report that case.
bool Escribo(QIODevice &archivo, const std::optional<QByteArray> &registro, const QString &motivo,
             const QString &titulo)
{
    if (!registro) {
        Paro(motivo, titulo);
        return false;
    }
    return archivo.write(*registro) == registro->size();
}

} // namespace ApoyoLibros
