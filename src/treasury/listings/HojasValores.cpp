#include "HojasValores.h"

#include "Recordset.h"
#include "RutinasImpresionImportes.h"
#include "TablasFilas.h"

#include <algorithm>

namespace HojasValores {

Valor Valor::De(const Recordset &rst)
{
    using RutinasPemrin::CompletoEspacios;
    const auto t = [&rst](const char *c) { return rst.Texto(QString::fromLatin1(c)); };
    const auto f = [&rst](const char *c) { return rst.Fields(QString::fromLatin1(c)).toDate(); };
    Valor v;
    v.codigo = CompletoEspacios(t("CODVALOR"), 2);
    v.sucursal = CompletoEspacios(t("SUCVALOR"), 4);
    v.numero = CompletoEspacios(t("NROVALOR"), 8);
    v.talon = t("TALON").trimmed();
    v.codMov = CompletoEspacios(t("CODIGO"), 2);
    v.casa = CompletoEspacios(t("CASA"), 4);
    v.nroMov = CompletoEspacios(t("NUMERO"), 8);
    v.clearing = CompletoEspacios(t("CLEARING"), 2);
    v.banco = CompletoEspacios(t("BANCO"), 3);
    v.moneda = CompletoEspacios(t("MONEDA"), 1);
    v.origen = t("ORIGEN").trimmed();
    v.destino = t("DESTINO").trimmed();
    v.ctaOrigen = CompletoEspacios(t("CTAORIGEN"), 7);
    v.ctaDestino = CompletoEspacios(t("CTADESTINO"), 7);
    v.cuit = t("CUITFIRM").trimmed();
    v.rechazo = CompletoEspacios(t("CODRECH"), 1);
    v.cuotas = CompletoEspacios(t("CANTCUOTAS").trimmed(), 2);
    v.autorizacion = CompletoEspacios(t("AUTORIZ"), 6);
    v.fecha = f("FECHA");
    v.vence = f("FVTO");
    v.deposito = f("FECDEN");
    v.local = rst.Fields(QStringLiteral("IMPLOCAL")).toDouble();
    v.extranjero = rst.Fields(QStringLiteral("IMPEXTR")).toDouble();
    return v;
}

QString Blancos(int n)
{
    return QString(std::max(0, n), QLatin1Char(' '));
}
QString Corta(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("ddMMyy")) : Blancos(6);
}
QString Media(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : Blancos(8);
}
QString Larga(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : Blancos(10);
}

CorridaValores::CorridaValores(RegistroListado &r, const QString &titulo, const QString &moneda,
                               const QDate &desde, const QDate &hasta)
    : m_r(r), m_valores(CorridaListado::ValoresDeFondos(r, titulo, moneda)),
      m_dec(m_valores.decimales), m_desde(desde.isValid() ? desde : QDate(1900, 1, 1)),
      m_hasta(hasta.isValid() ? hasta : QDate(2099, 12, 31))
{
}

FormaPagina Forma(const QString &moneda, const QString &bajoTitulo, int ancho)
{
    return FormaPagina{.ancho = ancho,
                       .fondos = EncabezadoFondos{.moneda = moneda,
                                                  .hojaConCeros = false,
                                                  .lugarMoneda = EncabezadoFondos::Moneda::AlMargen,
                                                  .fechaListado = true,
                                                  .bajoTitulo = bajoTitulo}};
}

QString Analisis(const QString &analisis)
{
    const QString a = analisis.trimmed().rightJustified(2, QLatin1Char('0'));
    return a == QLatin1String("00") ? QStringLiteral("01") : a;
}

bool ExisteAnalisis(const QString &analisis)
{
    return !RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI221") + Analisis(analisis) +
                                            QLatin1Char('0'))
                .isEmpty();
}

ProyeccionSaldos::Cubetas LeoColumnas(const QString &analisis, const QDate &referencia,
                                      ProyeccionSaldos::OpcionesCubetas opciones)
{
    opciones.todoElResto = false;
    ProyeccionSaldos::Cubetas c;
    ProyeccionSaldos::LeoCubetas(QStringLiteral("P"), Analisis(analisis), referencia, c, opciones);
    return c;
}

Columnas EnColumna(double importe, const QDate &vence, const ProyeccionSaldos::Cubetas &c,
                   int decimales)
{
    ProyeccionSaldos::Abierto a;
    a.total = a.saldo = importe;
    a.vencimiento = vence;
    a.documentado = true;
    a.cuotas[1] = 1;
    return ProyeccionSaldos::Reparto(a, c, QStringLiteral("P"), decimales);
}

QString Fila(const QString &izquierda, const std::array<QString, 7> &textos)
{
    QString linea = RutinasPemrin::CompletoEspacios(izquierda, 29);
    for (std::size_t k = 1; k <= 6; ++k)
        linea += QLatin1Char(' ') + textos[k].left(16).rightJustified(16);
    return linea;
}

QString Cifras(const QString &izquierda, const Columnas &c, int decimales)
{
    std::array<QString, 7> textos;
    for (std::size_t k = 1; k <= 6; ++k)
        textos[k] = RutinasImpresion::FormateoImporte(qint16(decimales), c[k], 16);
    return Fila(izquierda, textos);
}

QString Titulos(const QString &izquierda, const ProyeccionSaldos::Cubetas &c)
{
    std::array<QString, 7> textos;
    for (std::size_t k = 1; k <= 6; ++k)
        textos[k] = c.rotulos[k];
    return Fila(izquierda, textos);
}

QString Limites(const QString &izquierda, const ProyeccionSaldos::Cubetas &c)
{
    std::array<QString, 7> textos;
    for (std::size_t k = 1; k <= 6; ++k)
        if (c.limites[k].isValid())
            textos[k] = Larga(c.limites[k]);
    return Fila(izquierda, textos);
}

} // namespace HojasValores
