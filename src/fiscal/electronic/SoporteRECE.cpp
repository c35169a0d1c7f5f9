#include "SoporteRECE.h"

#include "CodePage.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasGeneralesNumeros.h"
#include "TablasFilas.h"

#include <QHash>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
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

// A selected voucher with what its record needs.
struct Fila
{
    QString clave; // type and number, the order of the file
    Detalle detalle;
    QString cliente, impuesto, pedido;
    bool sinStock = false; // the code's position 22 is blank: a service order's voucher may be one
    int signo = 1;
};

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
    kFuncion
};

QString mid(const QString &texto, int posicion, int largo)
{
    return texto.mid(posicion - 1, largo);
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
    const QString funcion = QStringLiteral("(SELECT FUNCION FROM TABLAS WHERE CLAVE=") +
                            RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                                           QStringLiteral("CTACLICOMP.CODIGO")) +
                            QStringLiteral(") AS FUNCION");
    Recordset rst;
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
            QStringLiteral(
                " FROM CTACLICOMP,CLIENTES WHERE CTACLICOMP.FECEMISION>=? AND "
                "CTACLICOMP.FECEMISION<=? AND MID$(CTACLICOMP.NROREAL,1,4)=? AND "
                "CLIENTES.NUMERO=CTACLICOMP.NROREALCLI AND CTACLICOMP.FISCAL='E' AND "
                "CTACLICOMP.CAI IS NULL AND CTACLICOMP.FECANULACION IS NULL AND "
                "(CTACLICOMP.LETRA='A' OR CTACLICOMP.LETRA='B') ORDER BY "
                "CTACLICOMP.FECEMISION,CTACLICOMP.CODIGO,CTACLICOMP.NROREAL,CTACLICOMP.LETRA"),
        QVariantList{desde, hasta, sucursal}, 0, 3, cn);
    std::vector<Fila> filas;
    for (; !rst.Eof(); rst.MoveNext()) {
        if (cancelo && cancelo()) {
            resultado.cancelado = true;
            return true;
        }
        const auto texto = [&rst](Columna c) { return rst.Fields(c).toString(); };
        Fila f;
        const QString funcionCodigo = texto(kFuncion);
        if (mid(funcionCodigo, 26, 1) != QLatin1String("S") ||
            (mid(funcionCodigo, 60, 1) != QLatin1String("+") &&
             mid(funcionCodigo, 60, 1) != QLatin1String("-")))
            continue;
        Detalle &d = f.detalle;
        d.numero = texto(kNumero).trimmed().rightJustified(12, u'0');
        d.tipoAfip = RutinasDorsel::TraduzcoComprobanteAfip(
            mid(funcionCodigo, 29, 2).trimmed(), mid(funcionCodigo, 16, 2).trimmed(),
            texto(kLetra).left(1), QStringLiteral("N"));
        if (d.tipoAfip.isEmpty() || d.numero.startsWith(QLatin1String("8888")))
            continue;
        f.clave = d.tipoAfip + d.numero;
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
        f.cliente = texto(kCliente).trimmed();
        f.impuesto = texto(kImpuesto).trimmed();
        f.pedido = texto(kPedido).trimmed();
        f.signo = rst.Fields(kSigno).toInt() < 0 ? -1 : 1;
        f.sinStock = mid(funcionCodigo, 22, 1).trimmed().isEmpty();
        filas.push_back(std::move(f));
    }
    if (filas.empty())
        return true;
    // The rows stay where they were read; their places are sorted.
    std::vector<Fila *> orden;
    orden.reserve(filas.size());
    for (Fila &f : filas)
        orden.push_back(&f);
    std::stable_sort(orden.begin(), orden.end(),
                     [](const Fila *a, const Fila *b) { return a->clave < b->clave; });

    QString clave = QStringLiteral("SI091CE") + sucursal;
    int casilla = 1;
    const QString numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 0);
    if (numero.isEmpty())
        return false;
    const QString nombre = QStringLiteral("RECE") + QString::number(anio).rightJustified(4, u'0') +
                           QString::number(mes).rightJustified(2, u'0') + sucursal +
                           numero.right(4).rightJustified(4, u'0') + QStringLiteral("11.TXT");
    QSaveFile archivo(carpeta + nombre);
    if (!archivo.open(QIODevice::WriteOnly)) {
        Dialogos::MsgBox(archivo.fileName() + QStringLiteral(": ") + archivo.errorString(),
                         Dialogos::Icono::Critico, QStringLiteral("Abrir Archivo"));
        return false;
    }
    std::array<double, 10> sumas{};
    int registros = 0;
    QHash<QString, QString> impuestos;
    for (Fila *fila : orden) {
        Fila &f = *fila;
        if (cancelo && cancelo()) {
            resultado.cancelado = true;
            return true;
        }
        Detalle &d = f.detalle;
        // A month's vouchers name a handful of tax codes: each row is read once per run.
        auto leido = impuestos.find(f.impuesto);
        if (leido == impuestos.end())
            leido = impuestos.insert(
                f.impuesto, RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021C") + f.impuesto));
        const QString tipoImpuesto = *leido;
        QString parada;
        if (tipoImpuesto.isEmpty())
            parada = QStringLiteral("Código de impuestos ") + f.impuesto +
                     QStringLiteral(" del cliente ") + f.cliente + QStringLiteral(" Inexistente.");
        else if (mid(tipoImpuesto, 16, 2).trimmed().isEmpty())
            parada = QStringLiteral("Tipo de Responsable ante la AFIP erróneo para el código de "
                                    "impuestos ") +
                     f.impuesto + QLatin1Char('.');
        if (!parada.isEmpty()) {
            Dialogos::MsgBox(parada + QStringLiteral("\n\nSe cancelará el proceso."),
                             Dialogos::Icono::Critico, QStringLiteral("R.E.C.E."));
            return false;
        }
        d.tipoResponsable = mid(tipoImpuesto, 16, 2).trimmed();
        if (d.tipoResponsable == QLatin1String("07")) {
            d.importes.ivaNoInscripto =
                redondeoRECE(d.importes.ivaNoInscripto + d.importes.percepcionIva, decimales);
            d.importes.percepcionIva = 0;
        }
        d.servicioDesde = desde;
        d.servicioHasta = hasta;
        if (f.sinStock && f.pedido.size() == 2) {
            Recordset servicio;
            if (RutinasBaseDatos::AbroRecordset(
                    servicio,
                    QStringLiteral("SELECT FORMALIQ FROM SERVICIO WHERE CLIENTE=? AND ITEM=?"),
                    QVariantList{f.cliente, f.pedido}, 3, 3, cn) != 0 &&
                servicio.Texto(QStringLiteral("FORMALIQ")).trimmed() == QLatin1String("V")) {
                d.servicioDesde = desde.addMonths(-1);
                d.servicioHasta = hasta.addMonths(-1);
            }
        }
        const QString registro = RegistroDetalle(d, servicios);
        if (registro.size() != kLargoRegistro)
            return false;
        archivo.write(CodePage::aWindows1252(registro + QStringLiteral("\r\n")));
        ++registros;
        const std::array<double, 10> importes = d.importes.EnOrden();
        for (std::size_t i = 0; i < sumas.size(); ++i)
            sumas[i] = redondeoRECE(sumas[i] + importes[i] * f.signo, decimales);
    }
    archivo.write(CodePage::aWindows1252(
        RegistroTotales(anio, mes, registros, DatosGenerales.CuitNumero, sumas) +
        QStringLiteral("\r\n")));
    if (!archivo.commit()) {
        Dialogos::MsgBox(archivo.fileName() + QStringLiteral(": ") + archivo.errorString(),
                         Dialogos::Icono::Critico, QStringLiteral("Abrir Archivo"));
        return false;
    }
    resultado.archivo = nombre;
    resultado.registros = registros;
    return true;
}

} // namespace SoporteRECE
