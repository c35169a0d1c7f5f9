#include "ModificacionesShopping.h"

#include "ApoyoRutinas.h"
#include "ArchivoIni.h"
#include "CodePage.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "TablasFilas.h"

#include <QCoreApplication>
#include <QFile>

namespace Modificaciones {

namespace {

const QString kTituloShopping = QStringLiteral("Interface Shopping-Brenfold");

QString ceros(const QString &t, int ancho)
{
    return t.right(ancho).rightJustified(ancho, QLatin1Char('0'));
}

void error(const QString &descripcion)
{
    Dialogos::MsgBox(QStringLiteral("Error Nº: 0\n\n") + descripcion, Dialogos::Icono::Critico,
                     kTituloShopping);
}

} // namespace

QString FormateoImporteShopping(double importe, int largo)
{
    const QString t = QString::number(importe, 'f', 2).rightJustified(18, QLatin1Char('0'));
    if (importe < 0 || t.size() > 18 || t.left(18 - largo).count(QLatin1Char('0')) != 18 - largo)
        return {};
    return t.right(largo);
}

QString IniShopping()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/ShopTmox.ini");
}

void GraboInterfaceShopping(const QString &cliente, const QString &interno, const QString &codigo,
                            const QString &ini)
{
    const auto ajuste = [&ini](const char *clave) {
        return ArchivoIni::leo(ini, QStringLiteral("REZI"), QString::fromLatin1(clave), {})
            .trimmed();
    };
    const QString local = ajuste("LOCAL");
    const QString contrato = ajuste("CONTRATO");
    QString rubro = ajuste("RUBRO");
    const QString archivo = ajuste("ARCHIVOLOCAL");
    const QString pos = ajuste("POS");
    if (local.isEmpty() || contrato.isEmpty() || archivo.isEmpty() || pos.isEmpty())
        return;
    if (rubro.isEmpty())
        rubro = QStringLiteral("0000");

    Recordset comprobante;
    if (!ApoyoRutinas::Abro(
            comprobante,
            QStringLiteral("SELECT FECEMISION, FECALTA, LETRA, NROREAL, FECANULACION, VENDEDOR, "
                           "GRAVT1ML, NOGRAVT1ML, IVAT1ML, IVANOIT1ML, TOTALML FROM CTACLICOMP "
                           "WHERE CLIENTE = ? AND NROINTERNO = ? AND CODIGO = ?"),
            {cliente.trimmed(), interno.trimmed(), codigo.trimmed()}))
        return;
    const QString tipo =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo.trimmed());
    const QString clase = tipo.mid(15, 2);
    if (tipo.trimmed().isEmpty() || (clase != QLatin1String("FC") && clase != QLatin1String("ND") &&
                                     clase != QLatin1String("NC")))
        return;

    const auto importe = [&comprobante](const char *campo) {
        return RutinasGenerales::RedondeoImportes(
            comprobante.Fields(QString::fromLatin1(campo)).toDouble(),
            RutinasGenerales::DecimalesDeLaEmpresa());
    };
    const auto redondeo = [](double v) {
        return RutinasGenerales::RedondeoImportes(v, RutinasGenerales::DecimalesDeLaEmpresa());
    };
    const QDate emision = comprobante.Fields(QStringLiteral("FECEMISION")).toDate();
    const QString cabeza =
        local.left(10).leftJustified(10, QLatin1Char(' ')) + ceros(contrato, 10) + ceros(pos, 2) +
        emision.toString(QStringLiteral("yyyyMMdd")) +
        comprobante.Fields(QStringLiteral("FECALTA"))
            .toDateTime()
            .toString(QStringLiteral("HHmmss")) +
        comprobante.Texto(QStringLiteral("LETRA")).left(1).leftJustified(1, QLatin1Char(' ')) +
        (tipo.mid(59, 1) == QLatin1String("+") ? QStringLiteral("D") : QStringLiteral("C")) +
        comprobante.Texto(QStringLiteral("NROREAL")).left(12).leftJustified(12, QLatin1Char(' ')) +
        (comprobante.Fields(QStringLiteral("FECANULACION")).isNull() ? QStringLiteral("N")
                                                                     : QStringLiteral("A")) +
        ceros(comprobante.Texto(QStringLiteral("VENDEDOR")).trimmed(), 2) + QStringLiteral("DNI") +
        QStringLiteral("000000000");

    const double total = importe("TOTALML");
    const double iva = redondeo(importe("IVAT1ML") + importe("IVANOIT1ML"));
    const double neto = redondeo(importe("GRAVT1ML") + importe("NOGRAVT1ML"));
    QStringList lineas;
    QStringList fuera; // amounts the layout cannot hold
    const auto campo = [&fuera](double v) {
        const QString t = FormateoImporteShopping(v, 9);
        if (t.isEmpty())
            fuera << QString::number(v, 'f', 2);
        return t;
    };
    lineas << cabeza + QStringLiteral("C") + ceros(rubro, 4) + campo(redondeo(total - iva)) +
                  campo(iva) + campo(redondeo(total - iva - neto));

    Recordset pagos;
    const bool conPagos = ApoyoRutinas::Abro(
        pagos,
        QStringLiteral("SELECT CODCOMP, BANCO, NUMTARJ, IMPLOCAL FROM MOVFDOSI WHERE FECHA = ? "
                       "AND CODIGO = ? AND CASA = ? AND NUMERO = ? AND LETRA = ? AND DH = 'D' "
                       "ORDER BY RNG"),
        {emision, codigo.trimmed(), interno.trimmed().left(4), interno.trimmed().mid(4),
         RutinasBaseDatos::ValorTexto(comprobante.Texto(QStringLiteral("LETRA")))});
    for (; conPagos && !pagos.Eof(); pagos.MoveNext()) {
        const QString valor = pagos.Texto(QStringLiteral("CODCOMP")).trimmed();
        const QString banco = pagos.Texto(QStringLiteral("BANCO")).trimmed();
        QString medio = QStringLiteral("E");
        QString bancoTarjeta, digitos;
        if (!valor.isEmpty() && !banco.isEmpty()) {
            const QString clase =
                RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI341") + valor).mid(17, 1);
            medio = clase == QLatin1String("C") || clase == QLatin1String("T")
                        ? clase
                        : QStringLiteral("O");
            if (banco == QLatin1String("ACH"))
                medio = QStringLiteral("A");
            if (medio == QLatin1String("T")) {
                bancoTarjeta = banco;
                digitos =
                    RutinasGenerales::DejoSoloDigitos(pagos.Texto(QStringLiteral("NUMTARJ")), {});
            }
        }
        lineas << cabeza + QStringLiteral("P") + medio +
                      bancoTarjeta.left(2).leftJustified(2, QLatin1Char(' ')) +
                      digitos.left(22).leftJustified(22, QLatin1Char(' ')) +
                      campo(redondeo(pagos.Fields(QStringLiteral("IMPLOCAL")).toDouble()));
    }
    if (!conPagos)
        lineas << cabeza + QStringLiteral("PK") + QString(24, QLatin1Char(' ')) + campo(total);

    if (!fuera.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("El comprobante ") +
                             comprobante.Texto(QStringLiteral("NROREAL")).trimmed() +
                             QStringLiteral(" no se informa al Shopping: el importe ") +
                             fuera.first() +
                             QStringLiteral(" no entra en el archivo (de 0 a 999999.99)."),
                         Dialogos::Icono::Exclamacion, kTituloShopping);
        return;
    }
    QFile f(archivo);
    const bool nuevo = !f.exists();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        error(f.errorString());
        return;
    }
    // The lines hold card numbers: a file the program creates is for its owner alone.
    if (nuevo)
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = CodePage::lineasWindows(lineas);
    if (f.write(bytes) != bytes.size() || !f.flush())
        error(f.errorString());
}

} // namespace Modificaciones
