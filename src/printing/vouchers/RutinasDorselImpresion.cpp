#include "RutinasDorselImpresion.h"

#include "DatosGenerales.h"
#include "Dialogos.h"
#include "FRMMailMAPI.h"
#include "NumerosYParametros.h"
#include "RegistroListado.h"
#include "RutinasDorselImporteEnLetras.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "Sistema.h"
#include "TablasFilas.h"

#include <QRegularExpression>
#include <algorithm>

#include <array>
#include <vector>

namespace RutinasDorsel {

namespace {

// The element, the array grown to reach it.
QString &elemento(QStringList &etiquetas, int indice)
{
    while (etiquetas.size() <= indice)
        etiquetas.append(QString());
    return etiquetas[indice];
}

} // namespace

void AcumuloItemImpresion(int tipoTasa, const QString &monedaComprobante,
                          const QString &monedaImpresion, double cotizacion, double importe1,
                          double importe2, double importe3, TotalesTasa &primera,
                          TotalesTasa &segunda)
{
    const bool local = monedaImpresion == QLatin1String("L");
    const qint16 decimales = local ? DatosGenerales.DecimalImporte : 2;
    TotalesTasa &destino = tipoTasa == 2 ? segunda : primera;
    const std::array<double, 3> importes{importe1, importe2, importe3};
    for (size_t i = 0; i < importes.size(); ++i) {
        double importe = importes[i];
        if (monedaImpresion == QLatin1String("E") && monedaComprobante != QLatin1String("E"))
            importe /= cotizacion;
        else if (local && monedaComprobante != QLatin1String("L"))
            importe *= cotizacion;
        destino[i] += importe;
    }
    for (TotalesTasa *triple : {&primera, &segunda})
        for (double &total : *triple)
            total = RutinasGenerales::RedondeoDecimales(total, decimales);
}

std::pair<double, double> ImporteEnMonedas(double importe, const QString &monedaComprobante,
                                           const QString &monedaImpresion, double cotizacion)
{
    const double dividido = cotizacion == 0 ? 0.0 : importe / cotizacion;
    const bool origenLocal = monedaComprobante != QLatin1String("E");
    const bool impresionLocal = monedaImpresion != QLatin1String("E");
    if (origenLocal)
        return impresionLocal ? std::pair{importe, dividido} : std::pair{dividido, importe};
    return impresionLocal ? std::pair{importe * cotizacion, importe}
                          : std::pair{importe, importe * cotizacion};
}

void MarcoContadoCtaCte(QStringList &etiquetas)
{
    const bool contado = elemento(etiquetas, 17) == elemento(etiquetas, 18);
    elemento(etiquetas, 52) = contado ? QStringLiteral("X") : QString();
    elemento(etiquetas, 53) = contado ? QString() : QStringLiteral("X");
}

void CalculoHojasImpresion(int items, int &lineasPorHoja, int &reservadas, int &hojas)
{
    if (items <= lineasPorHoja)
        return;
    // Two lines kept on a form of two lines or fewer would leave none for the items.
    if (lineasPorHoja <= 0) {
        reservadas = 0;
        hojas = 1;
        return;
    }
    reservadas = lineasPorHoja > 2 ? 2 : 0;
    lineasPorHoja -= reservadas;
    // Counted as the forms print: a form is closed when its lines already exceed those it
    // holds, so that the first takes one item line more than the others, whose first line is
    // the carried total.
    const int primera = lineasPorHoja + 1;
    hojas = items <= primera ? 1 : 1 + (items - primera + lineasPorHoja - 1) / lineasPorHoja;
}

void CargoTallesImpresion(const QString &curva, QStringList &etiquetas,
                          const std::array<double, 15> &cantidades)
{
    const QString nombre = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI191") + curva);
    if (!nombre.isEmpty())
        elemento(etiquetas, 16) = nombre.left(20);
    const QString talles = RutinasPemrin::LeoFuncionTablas(
        QStringLiteral("SI191") + curva.leftJustified(5, QLatin1Char(' '), true) +
        QLatin1Char('1'));
    if (!talles.isEmpty())
        elemento(etiquetas, 17) = talles.left(60);

    const bool anchos = DatosGenerales.NMOD == QLatin1String("DREK");
    const qint16 ancho = anchos ? 6 : 4;
    QString &cantidadesTexto = elemento(etiquetas, 18);
    if (anchos) {
        QString &etiquetasTalles = elemento(etiquetas, 17);
        etiquetasTalles.clear();
        cantidadesTexto.clear();
        const QString leidos = talles.leftJustified(60);
        for (int i = 0; i < 15; ++i)
            etiquetasTalles += leidos.mid(i * 4, 4).trimmed().rightJustified(6);
    }
    for (double cantidad : cantidades)
        cantidadesTexto +=
            RutinasImpresion::FormateoImporte(DatosGenerales.DecimalCantidades, cantidad, ancho);
}

void AvisoColocarFormulario(const QString &pregunta, const QString &copia, const QString &extra,
                            const QString &titulo, const RegistroListado &salida)
{
    if (pregunta != QLatin1String("N") || salida.Impresora.trimmed().isEmpty())
        return;
    QString texto = QStringLiteral("Coloque el formulario");
    if (!copia.trimmed().isEmpty())
        texto += QStringLiteral(" de ") + copia;
    if (!extra.trimmed().isEmpty())
        texto += QLatin1Char(' ') + extra;
    if (!salida.Dispositivo.trimmed().isEmpty())
        texto += QStringLiteral(" en la impresora ") + salida.Dispositivo;
    else if (!salida.NombreImpresora.trimmed().isEmpty())
        texto += QStringLiteral(" en la impresora ") + salida.NombreImpresora;
    texto += QLatin1Char('.');
    Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, titulo);
}

void ImporteEnLetrasFormato(double importe, const QString &moneda, const QString &idioma,
                            const QString &clave, const char *campos, QStringList &textos,
                            int primero, int cuantas)
{
    std::array<qint16, 4> anchos = AnchosCampos(clave, QLatin1String(campos));
    std::array<QString, 4> lineas;
    ArmoImporteEnLetras(importe, moneda, anchos, lineas, idioma);
    const bool paraguay = DatosGenerales.PAIS == QLatin1String("P");
    for (int i = 0; i < std::min(cuantas, 4); ++i) {
        QString linea = lineas[std::size_t(i)];
        if (paraguay) {
            while (!linea.isEmpty() && linea.back().isSpace())
                linea.chop(1);
            linea = linea.leftJustified(anchos[std::size_t(i)], QLatin1Char('-'));
        }
        textos[primero + i] = linea;
    }
}

void TransporteNeto(double neto, double netoOtra, QStringList &textos, QList<double> &numeros)
{
    textos = QStringList(71);
    numeros = QList<double>(31, 0);
    textos[2] = textos[39] = QStringLiteral("Transporte");
    numeros[10] = neto;
    numeros[15] = netoOtra;
}

QString FechaCorta(const QDate &fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yy")) : QString();
}

QString NombreMonedaImpresa(const QString &letra)
{
    return (letra == QLatin1String("E") ? DatosGenerales.MonedaExt : DatosGenerales.MonedaLocal)
        .left(10)
        .trimmed();
}

QString OtraMoneda(const QString &letra)
{
    return letra == QLatin1String("E") ? QStringLiteral("L") : QStringLiteral("E");
}

QString LetraDeCopias(const QString &regla, const QString &monedaOrigen,
                      const QString &monedaImpresion)
{
    const QString r = regla.trimmed();
    if (r == QLatin1String("O"))
        return monedaOrigen;
    if (r == QLatin1String("I"))
        return monedaImpresion;
    return r;
}

void PlazosAlternativos(const QString &funcion, const QDate &emision, QStringList &textos,
                        QList<double> &numeros)
{
    const QString plazos = funcion.leftJustified(100);
    for (int k = 0; k < 3; ++k) {
        const int dias = plazos.mid(45 + 8 * k, 3).trimmed().toInt();
        const double porcentaje = RutinasGenerales::ConviertoNumeroPunto(plazos.mid(48 + 8 * k, 5));
        if (dias == 0 && porcentaje == 0)
            continue;
        textos[13 + k] = emision.isValid()
                             ? emision.addDays(dias).toString(QStringLiteral("dd/MM/yy"))
                             : QString();
        numeros[25 + k] = porcentaje;
        numeros[28 + k] = RutinasGenerales::RedondeoImportes(numeros[10] * porcentaje / 100);
        numeros[31 + k] = numeros[10] - numeros[28 + k];
    }
}

double PongoMedio(const MedioImpreso &medio, QStringList &textos, QList<double> &numeros)
{
    textos[6] = medio.a06;
    textos[7] = medio.a07;
    textos[8] = medio.a08;
    return numeros[2] = medio.importe;
}

void TransporteDosLados(double comprobantes, double medios, int textos, int numeros, QStringList &a,
                        QList<double> &n)
{
    a = QStringList(textos);
    a[1] = a[6] = QStringLiteral("Transporte");
    n = QList<double>(numeros, 0.0);
    n[1] = comprobantes;
    n[2] = medios;
}

std::vector<MedioImpreso> MediosEfectivo(const EfectivoImpreso &e)
{
    const auto cifras = [](double importe, int decimales) {
        return RutinasImpresion::FormateoImporte(static_cast<qint16>(decimales), importe, 16, 0,
                                                 true)
            .trimmed();
    };
    const double c = e.cotizacion;
    std::vector<MedioImpreso> lista;
    if (e.local != 0)
        lista.push_back({DatosGenerales.MonedaLocal.trimmed(), {}, {}, e.local});
    if (e.extranjera != 0)
        lista.push_back({DatosGenerales.MonedaExt.trimmed(), cifras(e.extranjera, 2), cifras(c, 4),
                         e.extranjeraLocal});
    for (const EfectivoImpreso::Bono &b : e.bonos)
        if (b.cantidad != 0)
            lista.push_back({b.nombre.section(QStringLiteral(" ("), 0, 0).trimmed(),
                             cifras(b.cantidad, 2), cifras(c * b.cotizacion, 4),
                             RutinasGenerales::RedondeoImportes(b.cantidad * b.cotizacion * c)});
    if (e.deposito != 0)
        lista.push_back({e.comprobanteDeposito, QStringLiteral("D/T ") + e.banco.mid(4).trimmed(),
                         e.fechaDeposito.isValid()
                             ? e.fechaDeposito.toString(QStringLiteral("dd/MM/yy"))
                             : QString(),
                         e.deposito});
    return lista;
}

QString NombreDocumentoStock(const QDate &fecha, const QString &codigo, const QString &numero,
                             const QString &letra)
{
    return QStringLiteral("ST") + fecha.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') +
           codigo + QLatin1Char('-') + numero + QLatin1Char('-') + letra;
}

bool PreguntoImpresionCorrecta(const QString &titulo)
{
    return Dialogos::MsgBox(QStringLiteral("Impresión Correcta ?"), Dialogos::Icono::Pregunta,
                            titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::Si) == Dialogos::Respuesta::Si;
}

void EnvioComprobanteMail(const QString &destinatarios, const QString &asunto,
                          const QStringList &lineas)
{
    qsizetype ultima = lineas.size() - 1;
    while (ultima >= 0 && lineas.at(ultima).trimmed().isEmpty())
        --ultima;
    if (destinatarios.trimmed().isEmpty() || ultima <= 0)
        return;

    const Sistema::RelojDeArena reloj;
    QString titulo = DatosGenerales.NMOD == QLatin1String("DAST")
                         ? DatosGenerales.NombreEmpresa.trimmed()
                         : asunto;
    // A line break in the subject would start a header line of its own.
    static const QRegularExpression saltos(QStringLiteral("[\\r\\n]+"));
    titulo.replace(saltos, QStringLiteral(" "));
    QString cuerpo;
    for (qsizetype i = 0; i <= ultima; ++i) {
        QString linea = lineas.at(i);
        while (!linea.isEmpty() && linea.back().isSpace())
            linea.chop(1);
        cuerpo += linea + QStringLiteral("\r\n");
    }
    QString error;
    if (FRMMailMAPI::Send(destinatarios, titulo, cuerpo, false, error, {}) != 0)
        Dialogos::MsgBox(error, Dialogos::Icono::Critico,
                         QStringLiteral("Enviar Comprobante por E-Mail"));
}

QStringList CamposDeSeries(const QStringList &series, int ancho)
{
    constexpr int kPorCampo = 4, kBloque = 16;
    QString juntas;
    int cuantas = 0;
    for (const QString &s : series) {
        const QString serie = s.trimmed();
        if (serie.isEmpty() || cuantas == kSeriesImpresas)
            continue;
        juntas += serie.left(kBloque - 1).leftJustified(kBloque - 1) + QLatin1Char(' ');
        ++cuantas;
    }
    QStringList campos;
    for (int i = 0; i < kSeriesImpresas / kPorCampo; ++i)
        campos << juntas.mid(i * kPorCampo * kBloque, kPorCampo * kBloque)
                      .leftJustified(ancho, QLatin1Char(' '), true);
    return campos;
}

} // namespace RutinasDorsel
