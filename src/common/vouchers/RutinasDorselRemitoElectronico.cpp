/*
 * Builds a pipe-separated text file for one voucher and writes it to disk, after a chain of tests
 * decides whether the voucher needs one. GeneroRemitoElectronico reads the header, the movement's
 * flags and the customer, and asks origenEnProvincia for the deposit the goods leave from. It then
 * takes a file number from the numbering routines and assembles the lines in memory: 01 for the
 * company, 02 for the voucher, one 03 per item and a closing 04. The small helpers above it give
 * the fields their width, and the file is opened only once all its lines exist.
 */
#include "RutinasDorselRemitoElectronico.h"

#include "ClsItcabeza.h"
#include "CodePage.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesArchivos.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"

#include <QFile>

namespace RutinasDorsel {

namespace {

// Compared with what TraduzcoCodigoProvincia returns, not with the province code held in the rows.
const QString kBuenosAires = QStringLiteral("902");

// Pads with blanks and also cuts: the final true truncates text longer than the width, so a long
// name cannot widen its field.
QString campoTexto(const QString &t, int ancho)
{
    return t.leftJustified(ancho, QLatin1Char(' '), true);
}

// Drops everything but digits and pads with zeros on the left: "12-34" at width 6 gives "001234".
// Unlike campoTexto it does not cut, so a caller that needs a maximum must shorten the text first.
QString digitos(const QString &t, int ancho)
{
    return RutinasGenerales::DejoSoloDigitos(t, {}).rightJustified(ancho, QLatin1Char('0'));
}

// The translation also fills two output arguments, which are of no use here and are discarded.
bool enBuenosAires(const QString &provincia)
{
    QString anexo, nombre;
    return TraduzcoCodigoProvincia(provincia, anexo, nombre, QStringLiteral("S")) == kBuenosAires;
}

QString campoCantidad(double unidades)
{
    return FormateoNumeroFijo(unidades, 13, 2, {});
}

// The tax authority's unit of a presentation row's code.
QString unidadDe(const QString &codigo)
{
    // Codes absent from the table fall to "3": "02" gives "5", while "06" or a blank code gives
    // "3". The item lines use the same "3" when the presentation has no row at all.
    static const QHash<QString, QString> unidades{
        {QStringLiteral("01"), QStringLiteral("1")}, {QStringLiteral("02"), QStringLiteral("5")},
        {QStringLiteral("03"), QStringLiteral("4")}, {QStringLiteral("04"), QStringLiteral("6")},
        {QStringLiteral("05"), QStringLiteral("2")}, {QStringLiteral("08"), QStringLiteral("7")}};
    return unidades.value(codigo, QStringLiteral("3"));
}

// Address of the deposit the goods leave from, cut from its "SI151" row and trimmed; the widths of
// the file are applied later.
struct Origen
{
    QString calle;
    QString localidad;
    QString postal;
};

// Walks the distinct deposits of the voucher's lines with units, in REGISTRO order, and returns
// the first one in the province; the others are not looked at. `clave` must hold date, movement
// code, number and letter in that order, to match the four placeholders.
std::optional<Origen> origenEnProvincia(clsConexion &cn, const QVariantList &clave)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT DISTINCT I.REGISTRO, T.FUNCION FROM ITITEMS I LEFT JOIN TABLAS T "
                       "ON T.CLAVE = ") +
            RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI151'"),
                                           QStringLiteral("I.REGISTRO")) +
            QStringLiteral(" WHERE I.FECEMISION = ? AND I.CODMOV = ? AND I.NROCOMP = ? AND "
                           "I.LETRA = ? AND I.UNIDADES <> 0 ORDER BY I.REGISTRO"),
        clave, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        // Fixed positions counted from 0: street 30-59, locality 60-89, postal code 90-97,
        // province 98-99. The row is padded to 100 because stored texts may come without their
        // trailing blanks.
        const QString f = rst.Texto(QStringLiteral("FUNCION")).leftJustified(100, QLatin1Char(' '));
        if (enBuenosAires(f.mid(98, 2).trimmed()))
            return Origen{f.mid(30, 30).trimmed(), f.mid(60, 30).trimmed(), f.mid(90, 8).trimmed()};
    }
    return std::nullopt;
}

} // namespace

// Takes only the voucher's key and reads the rest through Gestion(), so the voucher's rows must
// already be visible to that connection. LetraRemito must be loaded too, since it goes into the
// voucher line.
bool GeneroRemitoElectronico(const QDate &emision, const QString &codigo, const QString &numero,
                             const QString &letra)
{
    // The folder doubles as the switch: with none configured, nothing is generated and the voucher
    // counts as done.
    const QString carpeta = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00115")).trimmed();
    if (carpeta.isEmpty())
        return true;
    clsConexion &cn = Gestion();
    ClsItcabeza cabeza;
    cabeza.setConexionActiva(cn);
    if (!cabeza.Leer(emision, codigo, numero, letra))
        return true;
    const auto de = [&cabeza](const char *columna) {
        return cabeza.Propiedad(QString::fromLatin1(columna)).toString();
    };

    // The movement's definition is read by position, counted from 0: type at 15-16 and two flags
    // at 20 and 21.
    const QString movimiento =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo.trimmed())
            .leftJustified(100, QLatin1Char(' '));
    // RP and DR are handled as delivery notes, so below they use their own number and skip the
    // test for a linked one.
    QString tipo = movimiento.mid(15, 2).trimmed();
    if (tipo == QLatin1String("RP") || tipo == QLatin1String("DR"))
        tipo = QStringLiteral("RE");
    // Both flags are needed: "S" at position 21 and anything but a blank at 20.
    if (movimiento.mid(21, 1) != QLatin1String("S") || movimiento.mid(20, 1).trimmed().isEmpty())
        return true;
    const bool remito = tipo == QLatin1String("RE");
    // A voucher of another type goes on only if it carries a delivery note number and PEDREM is
    // not "R".
    if (!remito && (de("NROREMITO").trimmed().isEmpty() || de("PEDREM") == QLatin1String("R")))
        return true;
    if (!enBuenosAires(de("PROVINCIA").trimmed()))
        return true;

    // By now the destination is known to be in the province, so a missing customer is not reported
    // for vouchers delivered elsewhere.
    Recordset cliente;
    if (RutinasBaseDatos::AbroRecordset(
            cliente, QStringLiteral("SELECT IMPUESTO, CODIGOCUIT FROM CLIENTES WHERE NUMERO = ?"),
            {de("CLIENTE").trimmed()}, cn.TipoDeCursor, cn.UbicacionCursor, cn) == 0) {
        Dialogos::MsgBox(QStringLiteral("No se encontró el Cliente ") + de("CLIENTE").trimmed() +
                             QStringLiteral(" para la Generación del Remito Electronico, No será "
                                            "generado."),
                         Dialogos::Icono::Informacion,
                         QStringLiteral("Generación Remito Electronico"));
        return false;
    }
    const QVariantList clave{emision, codigo.trimmed(), numero.trimmed(),
                             RutinasBaseDatos::ValorTexto(letra)};
    const std::optional<Origen> origen = origenEnProvincia(cn, clave);
    if (!origen)
        return true;

    const QString cuitEmpresa = RutinasGenerales::NumeroFiscalEmpresa(DatosGenerales.PAIS);
    const QString transporte =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI071") + de("TRANSPORTE").trimmed() +
                                        QStringLiteral("1"))
            .leftJustified(100, QLatin1Char(' '));
    // A carrier without a tax number yields eleven zeros, which count as none, and the company's
    // own number takes its place. `propio` is then true as well, and that lets the carrier row's
    // positions 70-77 into the voucher line.
    QString cuitTransporte = digitos(transporte.mid(55, 15), 11);
    if (cuitTransporte.count(QLatin1Char('0')) == cuitTransporte.size())
        cuitTransporte = cuitEmpresa;
    const bool propio = cuitTransporte == cuitEmpresa;

    // Taken after the tests above, so vouchers that need no file use up no number. The key and
    // slot are variables because the routine may write both back; kind EE has no special rule
    // there, so this key is used as it stands.
    QString claveNumero = QStringLiteral("SI091EE0000");
    int casilla = 1;
    const QString numeroArchivo = ObtengoProximoNumero(claveNumero, casilla, 0);
    QString ruta = carpeta;
    if (!ruta.endsWith(QLatin1Char('/')) && !ruta.endsWith(QLatin1Char('\\')))
        ruta += QLatin1Char('/');
    // The counter has eight digits and the name carries the last six: 00000123 ends the name in
    // "_000123.TXT".
    ruta += QStringLiteral("TB_") + cuitEmpresa + QStringLiteral("_000000_") +
            emision.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_') +
            numeroArchivo.right(6).rightJustified(6, QLatin1Char('0')) + QStringLiteral(".TXT");

    const QString impuesto = RutinasPemrin::LeoFuncionTablas(
        QStringLiteral("SI021C") + cliente.Texto(QStringLiteral("IMPUESTO")).trimmed());
    // This condition decides which columns the customer's number fills: for "05", the flag is 1
    // and the document type and number are written; otherwise the flag is 0 and the number goes in
    // the next column.
    const bool consumidorFinal = impuesto.mid(15, 2) == QLatin1String("05");
    const QString nroRemito = remito ? numero.trimmed() : de("NROREMITO").trimmed();
    const QString fecha = emision.toString(QStringLiteral("yyyyMMdd"));
    const QString blanco = QStringLiteral(" ");
    const QString sigla =
        campoTexto(ObtengoSiglaDocumento(cliente.Texto(QStringLiteral("CODIGOCUIT")).trimmed()), 3);
    // Fields are known by position alone, so one without data still holds its place with a single
    // blank; adding or removing an entry shifts all those after it. In the third, number 1234 with
    // letter R ends as " R000000001234".
    const QStringList comprobante{QStringLiteral("02"),
                                  fecha,
                                  TraduzcoComprobanteAfip({}, QStringLiteral("RE"), LetraRemito) +
                                      blanco + LetraRemito + digitos(nroRemito, 12),
                                  fecha,
                                  blanco,
                                  QStringLiteral("E"),
                                  consumidorFinal ? QStringLiteral("1") : QStringLiteral("0"),
                                  consumidorFinal ? sigla : blanco,
                                  consumidorFinal ? digitos(de("CUIT"), 11) : blanco,
                                  consumidorFinal ? blanco : digitos(de("CUIT"), 11),
                                  campoTexto(de("RAZONSOC"), 50),
                                  QStringLiteral("0"),
                                  campoTexto(de("DIRECCION"), 40),
                                  blanco,
                                  QStringLiteral("S/N"),
                                  blanco,
                                  blanco,
                                  blanco,
                                  campoTexto(de("CODPOSTAL"), 8),
                                  campoTexto(de("LOCALIDAD"), 50),
                                  QStringLiteral("B"),
                                  blanco,
                                  QStringLiteral("NO"),
                                  cuitEmpresa,
                                  campoTexto(DatosGenerales.NombreEmpresa.trimmed(), 50),
                                  QStringLiteral("0"),
                                  campoTexto(origen->calle, 40),
                                  blanco,
                                  QStringLiteral("S/N"),
                                  blanco,
                                  blanco,
                                  blanco,
                                  campoTexto(origen->postal, 8),
                                  campoTexto(origen->localidad, 50),
                                  QStringLiteral("B"),
                                  cuitTransporte,
                                  blanco,
                                  blanco,
                                  blanco,
                                  blanco,
                                  propio ? transporte.mid(70, 8).trimmed() : blanco,
                                  blanco,
                                  QStringLiteral("0")};
    QStringList lineas{QStringLiteral("01|") + cuitEmpresa, comprobante.join(QLatin1Char('|'))};

    // Uses the same key values as the deposit query. The inner join leaves out lines whose article
    // has no ARTICULO row, and lines with zero units are skipped.
    Recordset items;
    RutinasBaseDatos::AbroRecordset(
        items,
        QStringLiteral("SELECT I.UNIDADES, I.PRESENTA, I.DESCART, A.NUMERO, A.DESCRIP, "
                       "A.MODIFDESCR, A.NOMMERCOSUR FROM ITITEMS I INNER JOIN ARTICULO A ON "
                       "A.NUMERO = I.ARTICULO WHERE I.FECEMISION = ? AND I.CODMOV = ? AND "
                       "I.NROCOMP = ? AND I.LETRA = ? AND I.UNIDADES <> 0 ORDER BY I.ITEM"),
        clave, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    for (; items.Abierto() && !items.Eof(); items.MoveNext()) {
        const double unidades = items.Fields(QStringLiteral("UNIDADES")).toDouble();
        const QString presentacion = RutinasPemrin::LeoFuncionTablas(
            QStringLiteral("SI011") + items.Texto(QStringLiteral("PRESENTA")).trimmed());
        // Articles marked "S" take the description stored on the voucher's line; the rest take the
        // article's own.
        const QString descripcion = items.Texto(QStringLiteral("MODIFDESCR")) == QLatin1String("S")
                                        ? items.Texto(QStringLiteral("DESCART"))
                                        : items.Texto(QStringLiteral("DESCRIP"));
        // The classification code is reduced to digits and cut to the last six before padding, as
        // digitos does not shorten: "1234.56.78" gives "345678" and "12.34" gives "001234". The
        // units are written twice, once beside the unit code and once beside the presentation's
        // name.
        lineas << QStringList{QStringLiteral("03"),
                              digitos(RutinasGenerales::DejoSoloDigitos(
                                          items.Texto(QStringLiteral("NOMMERCOSUR")), {})
                                          .right(6),
                                      6),
                              presentacion.isEmpty() ? QStringLiteral("3")
                                                     : unidadDe(presentacion.mid(34, 2)),
                              campoCantidad(unidades),
                              campoTexto(items.Texto(QStringLiteral("NUMERO")).trimmed(), 25),
                              campoTexto(descripcion.trimmed(), 40),
                              campoTexto(presentacion.isEmpty() ? QStringLiteral("Unidades")
                                                                : presentacion.left(20).trimmed(),
                                         20),
                              campoCantidad(unidades)}
                      .join(QLatin1Char('|'));
    }
    // Constant however many items there are, as the file holds a single 02 line.
    lineas << QStringLiteral("04|0000000001");

    qint16 archivo = -1;
    qint32 largo = 0;
    // AbroArchivo returns an empty text on success, so any text means the file was not opened and
    // there is nothing to close.
    if (!RutinasGenerales::AbroArchivo(ruta, QStringLiteral("O"), archivo, largo, false, true)
             .isEmpty())
        return false;
    QFile *f = RutinasGenerales::ArchivoAbierto(archivo);
    const QByteArray bytes = CodePage::lineasWindows(lineas);
    // The count is compared in encoded bytes, not characters, and the flush brings out errors that
    // buffering would hide until the close.
    const bool escrito = f && f->write(bytes) == bytes.size() && f->flush();
    // Closed on success and failure alike, and before the message, so the file is not held open
    // while the dialog waits.
    RutinasGenerales::CierroArchivo(archivo);
    if (!escrito)
        Dialogos::MsgBox(QStringLiteral("No se pudo grabar el archivo ") + ruta,
                         Dialogos::Icono::Critico, QStringLiteral("Generación Remito Electronico"));
    return escrito;
}

} // namespace RutinasDorsel
