#include "SoporteRECE.h"

#include "CodePage.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasGeneralesNumeros.h"
#include "TablasFilas.h"

#include <QHash>
#include <QTemporaryFile>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

namespace SoporteRECE {

namespace {

QString digitosRECE(const QString &texto)
{
    QString d;
    for (const QChar c : texto)
        if (c.isDigit())
            d += c;
    return d;
}

// Digits from the last, `cantidad` of them, zeros to the left.
void cifras(char *destino, long long n, int cantidad)
{
    for (int i = cantidad - 1; i >= 0; --i, n /= 10)
        destino[i] = char('0' + n % 10);
}

// A month's file writes a date or four per voucher: one of a year of four digits is written
// digit by digit rather than by a format read again for each.
QString fechaRECE(const QDate &f)
{
    if (!f.isValid() || f.year() < 1 || f.year() > 9999)
        return f.toString(QStringLiteral("yyyyMMdd"));
    char texto[8];
    cifras(texto, f.year(), 4);
    cifras(texto + 4, f.month(), 2);
    cifras(texto + 6, f.day(), 2);
    return QString::fromLatin1(texto, 8);
}

// 10 to the power given. A month's file rounds and writes a dozen amounts per voucher: the
// powers it uses are the exact ones of a table (every power up to 22 is a double exactly, as
// pow gives it), and pow serves only the others.
double potenciaDeDiez(int exponente)
{
    static constexpr std::array<double, 23> kPotencias = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    return exponente >= 0 && exponente < int(kPotencias.size()) ? kPotencias[std::size_t(exponente)]
                                                                : std::pow(10.0, exponente);
}

double redondeoRECE(double valor, int decimales)
{
    const double factor = potenciaDeDiez(decimales);
    return std::round(valor * factor) / factor;
}

// The columns of the month's selection, in the order it names them: a month's hundred thousand
// rows are read field by field, by position rather than by name.
enum Columna {
    kCodigo,
    kEmision,
    kNumero,
    kLetra,
    kCliente,
    kTotal,
    kGravado,
    kVencimiento,
    kNoGravado,
    kIva,
    kSigno,
    kIvaNoInscripto,
    kPercepcionIva,
    kPercepcionIb,
    kInternos,
    kPedido,
    kRazonSocial,
    kCuit,
    kImpuesto,
    kTipoDocumento,
    kFuncion,
    kFormaLiquidacion
};

QString mid(const QString &texto, int posicion, int largo)
{
    return texto.mid(posicion - 1, largo);
}

// Whether the file takes the vouchers of a code by its row: electronic, with a sign.
bool codigoDelSoporte(const QString &funcion)
{
    return mid(funcion, 26, 1) == QLatin1String("S") &&
           (mid(funcion, 60, 1) == QLatin1String("+") || mid(funcion, 60, 1) == QLatin1String("-"));
}

QString tipoAfipDe(const QString &funcion, const QString &letra)
{
    return RutinasDorsel::TraduzcoComprobanteAfip(mid(funcion, 29, 2).trimmed(),
                                                  mid(funcion, 16, 2).trimmed(), letra.left(1),
                                                  QStringLiteral("N"));
}

// The file's order, type and then number, given to the month's statement: each code of the
// coded table that the file takes, with each letter the selection lets through, is ranked by
// the type it translates to, so that the rows come in the file's order and none is kept. A
// voucher of a code or letter without a rank is one the file leaves out. The codes are bound
// values, the ranks numbers of the program's own.
struct OrdenDelArchivo
{
    QString expresion;
    QVariantList valores;
};

OrdenDelArchivo ordenDelArchivo()
{
    struct Tipo
    {
        QString codigo, letra, tipoAfip;
    };
    std::vector<Tipo> tipos;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE, FUNCION"), QStringLiteral("SI121"));
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
        if (!codigoDelSoporte(funcion))
            continue;
        // The selection takes letters A and B as the engines compare them, either case.
        for (const char *letra : {"A", "B", "a", "b"})
            if (const QString t = tipoAfipDe(funcion, QLatin1String(letra)); !t.isEmpty())
                tipos.push_back(
                    {rst.Texto(QStringLiteral("CLAVE")).mid(5), QLatin1String(letra), t});
    }
    QStringList ordenados;
    for (const Tipo &t : tipos)
        ordenados << t.tipoAfip;
    ordenados.sort(Qt::CaseSensitive);
    ordenados.removeDuplicates();
    OrdenDelArchivo orden;
    if (tipos.empty())
        return orden;
    orden.expresion = QStringLiteral("CASE");
    for (const Tipo &t : tipos) {
        orden.expresion +=
            QStringLiteral(" WHEN CTACLICOMP.CODIGO=? AND MID$(CTACLICOMP.LETRA,1,1)=? "
                           "THEN ") +
            QString::number(ordenados.indexOf(t.tipoAfip));
        orden.valores << t.codigo << t.letra;
    }
    orden.expresion += QStringLiteral(" END");
    return orden;
}

// The rows of the customers' tax codes, by key as the engines compare it: read before the
// month's rows, which another statement would make the connection fetch ahead whole.
QHash<QString, QString> tiposDeImpuesto()
{
    QHash<QString, QString> filas;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE, FUNCION"), QStringLiteral("SI021C"));
    for (; !rst.Eof(); rst.MoveNext())
        filas.insert(Dialecto::SinCaso(rst.Texto(QStringLiteral("CLAVE"))),
                     RutinasPemrin::CompletoEspacios(rst.Texto(QStringLiteral("FUNCION")), 100));
    return filas;
}

void informoArchivo(const QFileDevice &archivo)
{
    Dialogos::MsgBox(archivo.fileName() + QStringLiteral(": ") + archivo.errorString(),
                     Dialogos::Icono::Critico, QStringLiteral("Abrir Archivo"));
}

} // namespace

std::array<double, 10> Importes::EnOrden() const
{
    return {total,        0, gravado,          iva, ivaNoInscripto, noGravado, percepcionIva,
            percepcionIb, 0, impuestosInternos};
}

QString Importe(double valor, int enteros, int decimales)
{
    const double redondeado = redondeoRECE(valor, decimales);
    // Every amount of a month's file, written from its whole number of cents; one that does not
    // fit, or has more digits than a double holds exactly, goes the general way, which says so.
    const double escalado = std::fabs(redondeado) * potenciaDeDiez(decimales);
    const int digitos = enteros + decimales;
    if (enteros >= 1 && decimales >= 0 && digitos <= 15 && escalado < 1e15) {
        const long long n = std::llround(escalado);
        const bool negativo = redondeado < 0 && n != 0;
        if (double(n) < potenciaDeDiez(negativo ? digitos - 1 : digitos)) {
            char texto[15];
            cifras(texto, n, digitos);
            if (negativo)
                texto[0] = '-';
            return QString::fromLatin1(texto, digitos);
        }
    }
    return RutinasDorsel::FormateoNumeroFijo(redondeado, qint16(enteros), qint16(decimales), {});
}

QString RegistroDetalle(const Detalle &d, bool servicios)
{
    QString r = QStringLiteral("1") + fechaRECE(d.emision) +
                d.tipoAfip.left(2).rightJustified(2, u'0') + QLatin1Char(' ') +
                d.numero.right(12).rightJustified(12, u'0') + d.numero.right(8) +
                QStringLiteral("000") + d.tipoDocumento.trimmed().left(2).rightJustified(2, u'0') +
                digitosRECE(d.cuit).right(11).rightJustified(11, u'0') +
                d.razonSocial.trimmed().leftJustified(30, u' ', true);
    const std::array<double, 10> importes = d.importes.EnOrden();
    // Positions 79 to 228: the ten amounts.
    for (std::size_t i = 0; i < 10; ++i)
        r += Importe(importes[i]);
    if (servicios)
        r += fechaRECE(d.servicioDesde) + fechaRECE(d.servicioHasta) + fechaRECE(d.vencimiento) +
             QStringLiteral("000000");
    else
        r += Importe(0) + d.tipoResponsable.trimmed().leftJustified(2, u' ', true) +
             QStringLiteral("   ") + Importe(0, 6, 4);
    r += QStringLiteral("0 ") + QString(14, u'0') + QString(8, u'0') + QString(8, u'0');
    return r;
}

QString RegistroTotales(int anio, int mes, int registros, const QString &cuitEmpresa,
                        const std::array<double, 10> &sumas)
{
    QString r = QStringLiteral("2") + QString::number(anio).rightJustified(4, u'0') +
                QString::number(mes).rightJustified(2, u'0') + QString(13, u' ') +
                QString::number(registros).rightJustified(8, u'0') + QString(17, u' ') +
                digitosRECE(cuitEmpresa).right(11).rightJustified(11, u'0') + QString(22, u' ');
    for (double s : sumas)
        r += Importe(s);
    return r + QString(62, u' ');
}

bool Genero(const QString &carpeta, int anio, int mes, const std::function<bool()> &cancelo,
            Resultado &resultado)
{
    resultado = Resultado();
    const int decimales = DatosGenerales.DecimalImporte;
    const QString sucursal = DatosGenerales.SucursalFE.trimmed().rightJustified(4, u'0');
    const bool servicios = DatosGenerales.PrestacionServiciosFE.trimmed() == QLatin1String("S");
    const QDate desde(anio, mes, 1);
    const QDate hasta = desde.addMonths(1).addDays(-1);
    clsConexion &cn = *ConexionGestionData;
    const OrdenDelArchivo orden = ordenDelArchivo();
    if (orden.expresion.isEmpty())
        return true;
    const QHash<QString, QString> impuestos = tiposDeImpuesto();
    const QString funcion = QStringLiteral("(SELECT FUNCION FROM TABLAS WHERE CLAVE=") +
                            RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                                           QStringLiteral("CTACLICOMP.CODIGO")) +
                            QStringLiteral(") AS FUNCION");
    // The number in the file's order: as the record writes it, zeros to the left of its trimmed
    // text (twelve characters at most).
    const QString numeroOrdenado =
        QStringLiteral("RIGHT$(") +
        RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'000000000000'"),
                                       QStringLiteral("TRIM(CTACLICOMP.NROREAL)")) +
        QStringLiteral(",12)");
    QVariantList valores{desde, hasta, sucursal};
    valores += orden.valores;
    Recordset rst;
    rst.UnSoloRecorrido();
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral(
            "SELECT CTACLICOMP.CODIGO, CTACLICOMP.FECEMISION, CTACLICOMP.NROREAL, "
            "CTACLICOMP.LETRA, CTACLICOMP.NROREALCLI, CTACLICOMP.TOTALML, CTACLICOMP.GRAVT1ML, "
            "CTACLICOMP.FECVENC, CTACLICOMP.NOGRAVT1ML, CTACLICOMP.IVAT1ML, CTACLICOMP.SIGNO, "
            "CTACLICOMP.IVANOIT1ML, CTACLICOMP.PERCIVAML, CTACLICOMP.PERCIBML, "
            "CTACLICOMP.IMPINTML, CTACLICOMP.PEDIDO, CLIENTES.RAZONSOC, CLIENTES.CUIT, "
            "CLIENTES.IMPUESTO, CLIENTES.CODIGOCUIT, ") +
            funcion +
            // A service order's contract, read with the voucher: another statement while the
            // month is read would fetch its rows ahead whole.
            QStringLiteral(
                ", CASE WHEN LENGTH(TRIM(CTACLICOMP.PEDIDO))=2 THEN (SELECT SERVICIO.FORMALIQ "
                "FROM SERVICIO WHERE SERVICIO.CLIENTE=TRIM(CTACLICOMP.NROREALCLI) AND "
                "SERVICIO.ITEM=TRIM(CTACLICOMP.PEDIDO)) END AS FORMALIQ"
                " FROM CTACLICOMP,CLIENTES WHERE CTACLICOMP.FECEMISION>=? AND "
                "CTACLICOMP.FECEMISION<=? AND MID$(CTACLICOMP.NROREAL,1,4)=? AND "
                "CLIENTES.NUMERO=CTACLICOMP.NROREALCLI AND CTACLICOMP.FISCAL='E' AND "
                "CTACLICOMP.CAI IS NULL AND CTACLICOMP.FECANULACION IS NULL AND "
                "(CTACLICOMP.LETRA='A' OR CTACLICOMP.LETRA='B') ORDER BY ") +
            orden.expresion + QStringLiteral(", ") + numeroOrdenado +
            QStringLiteral(", CTACLICOMP.FECEMISION,CTACLICOMP.CODIGO,CTACLICOMP.NROREAL,"
                           "CTACLICOMP.LETRA"),
        valores, 0, 3, cn);

    // Written under a temporary name; the file's number is taken only once every record is
    // written, so that a run stopped, cancelled or failed before uses none up.
    QTemporaryFile archivo(carpeta + QStringLiteral("RECE-XXXXXX.tmp"));
    if (!archivo.open()) {
        informoArchivo(archivo);
        return false;
    }
    std::array<double, 10> sumas{};
    int registros = 0;
    QString anterior;
    for (; !rst.Eof(); rst.MoveNext()) {
        if (cancelo && cancelo()) {
            resultado.cancelado = true;
            return true;
        }
        const auto texto = [&rst](Columna c) { return rst.Fields(c).toString(); };
        const QString funcionCodigo = texto(kFuncion);
        if (!codigoDelSoporte(funcionCodigo))
            continue;
        Detalle d;
        d.numero = texto(kNumero).trimmed().rightJustified(12, u'0');
        d.tipoAfip = tipoAfipDe(funcionCodigo, texto(kLetra));
        if (d.tipoAfip.isEmpty() || d.numero.startsWith(QLatin1String("8888")))
            continue;
        // The statement's order is the file's whenever the numbers are compared as the engine
        // compares their characters; a number it orders otherwise stops the run, no file written.
        QString clave = d.tipoAfip + d.numero;
        if (clave < anterior) {
            Dialogos::MsgBox(QStringLiteral("El comprobante ") + d.numero +
                                 QStringLiteral(" no se pudo ordenar en el archivo.\n\nSe "
                                                "cancelará el proceso."),
                             Dialogos::Icono::Critico, QStringLiteral("R.E.C.E."));
            return false;
        }
        anterior = std::move(clave);
        const QString cliente = texto(kCliente).trimmed();
        const QString impuesto = texto(kImpuesto).trimmed();
        // A month's vouchers name a handful of tax codes, all read before its rows.
        const QString tipoImpuesto =
            impuestos.value(Dialecto::SinCaso(QStringLiteral("SI021C") + impuesto));
        QString parada;
        if (tipoImpuesto.isEmpty())
            parada = QStringLiteral("Código de impuestos ") + impuesto +
                     QStringLiteral(" del cliente ") + cliente + QStringLiteral(" Inexistente.");
        else if (mid(tipoImpuesto, 16, 2).trimmed().isEmpty())
            parada = QStringLiteral("Tipo de Responsable ante la AFIP erróneo para el código de "
                                    "impuestos ") +
                     impuesto + QLatin1Char('.');
        if (!parada.isEmpty()) {
            Dialogos::MsgBox(parada + QStringLiteral("\n\nSe cancelará el proceso."),
                             Dialogos::Icono::Critico, QStringLiteral("R.E.C.E."));
            return false;
        }
        d.emision = rst.Fields(kEmision).toDate();
        d.vencimiento = rst.Fields(kVencimiento).toDate();
        d.tipoDocumento = texto(kTipoDocumento);
        d.cuit = texto(kCuit);
        d.razonSocial = texto(kRazonSocial);
        const auto importe = [&rst, decimales](Columna c) {
            return redondeoRECE(rst.Fields(c).toDouble(), decimales);
        };
        d.importes.total = importe(kTotal);
        d.importes.gravado = importe(kGravado);
        d.importes.iva = importe(kIva);
        d.importes.ivaNoInscripto = importe(kIvaNoInscripto);
        d.importes.noGravado = importe(kNoGravado);
        d.importes.percepcionIva = importe(kPercepcionIva);
        d.importes.percepcionIb = importe(kPercepcionIb);
        d.importes.impuestosInternos = importe(kInternos);
        d.tipoResponsable = mid(tipoImpuesto, 16, 2).trimmed();
        if (d.tipoResponsable == QLatin1String("07")) {
            d.importes.ivaNoInscripto =
                redondeoRECE(d.importes.ivaNoInscripto + d.importes.percepcionIva, decimales);
            d.importes.percepcionIva = 0;
        }
        d.servicioDesde = desde;
        d.servicioHasta = hasta;
        // The code's position 22 blank: a service order's voucher may be one, invoiced at the
        // month's end for the month before.
        if (mid(funcionCodigo, 22, 1).trimmed().isEmpty() &&
            texto(kFormaLiquidacion).trimmed() == QLatin1String("V")) {
            d.servicioDesde = desde.addMonths(-1);
            d.servicioHasta = hasta.addMonths(-1);
        }
        // A date missing (a service voucher without its due date) or an amount wider than its
        // field would shift every field after it: the file would be refused.
        const QString registro = RegistroDetalle(d, servicios);
        if (registro.size() != kLargoRegistro) {
            Dialogos::MsgBox(QStringLiteral("No se pudo armar el registro del comprobante ") +
                                 d.numero +
                                 QStringLiteral(": revise sus fechas e importes.\n\nSe "
                                                "cancelará el proceso."),
                             Dialogos::Icono::Critico, QStringLiteral("R.E.C.E."));
            return false;
        }
        archivo.write(CodePage::aWindows1252(registro + QStringLiteral("\r\n")));
        ++registros;
        const int signo = rst.Fields(kSigno).toInt() < 0 ? -1 : 1;
        const std::array<double, 10> importes = d.importes.EnOrden();
        for (std::size_t i = 0; i < sumas.size(); ++i)
            sumas[i] = redondeoRECE(sumas[i] + importes[i] * signo, decimales);
    }
    if (rst.Fallo())
        return false;
    if (registros == 0)
        return true;
    // The last moment to stop before the number is taken.
    if (cancelo && cancelo()) {
        resultado.cancelado = true;
        return true;
    }
    archivo.write(CodePage::aWindows1252(
        RegistroTotales(anio, mes, registros, DatosGenerales.CuitNumero, sumas) +
        QStringLiteral("\r\n")));
    if (!archivo.flush() || ::fsync(archivo.handle()) != 0) {
        informoArchivo(archivo);
        return false;
    }
    QString clave = QStringLiteral("SI091CE") + sucursal;
    int casilla = 1;
    const QString numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 0);
    if (numero.isEmpty())
        return false;
    const QString nombre = QStringLiteral("RECE") + QString::number(anio).rightJustified(4, u'0') +
                           QString::number(mes).rightJustified(2, u'0') + sucursal +
                           numero.right(4).rightJustified(4, u'0') + QStringLiteral("11.TXT");
    // In place of an old file of the name, at once.
    std::error_code error;
    std::filesystem::rename(archivo.fileName().toStdString(),
                            QString(carpeta + nombre).toStdString(), error);
    if (error) {
        Dialogos::MsgBox(carpeta + nombre + QStringLiteral(": ") +
                             QString::fromStdString(error.message()),
                         Dialogos::Icono::Critico, QStringLiteral("Abrir Archivo"));
        return false;
    }
    archivo.setAutoRemove(false);
    resultado.archivo = nombre;
    resultado.registros = registros;
    return true;
}

} // namespace SoporteRECE
