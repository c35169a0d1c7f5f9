#include "PaginasListado.h"

#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "LineasListado.h"
#include "ParametrosConsulta.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TablasFilas.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

// The text after the blanks that centre it on a page of `ancho`.
QString centrado(const QString &texto, int ancho)
{
    return QString(std::max(0, (ancho - int(texto.size())) / 2), QLatin1Char(' ')) + texto;
}

} // namespace

PaginasListado::PaginasListado(RegistroListado &r, QString titulo,
                               std::function<void(bool)> encabezado, int ancho)
    : PaginasListado(r, std::move(titulo), std::move(encabezado), FormaPagina{.ancho = ancho})
{
}

PaginasListado::PaginasListado(RegistroListado &r, QString titulo,
                               std::function<void(bool)> encabezado, FormaPagina forma)
    : m_r(r), m_titulo(std::move(titulo)), m_encabezado(std::move(encabezado)),
      m_forma(std::move(forma))
{
    // The first line opens a page.
    m_r.LineaActual = 80;
}

bool PaginasListado::lugar(bool nuevaHoja)
{
    if (!nuevaHoja && m_r.LineaActual < m_r.Lineas - 6)
        return true;
    // The cells a caller put for the line it makes room for wait out the page's close and its
    // heading, which write rows of their own (the titles, on the first page): written with the
    // heading's first line, they would come before the titles.
    std::vector<CeldaListado> pendientes(CeldasListado.size());
    CeldasListado.swap(pendientes);
    const auto repongo = qScopeGuard([&pendientes] {
        if (std::any_of(pendientes.begin(), pendientes.end(),
                        [](const CeldaListado &c) { return !c.vacia(); }))
            CeldasListado = std::move(pendientes);
    });
    if (m_impreso) {
        if (m_pie)
            m_pie();
        RutinasImpresion::CierroPagina(m_r);
        if (CodigoConsulta == QLatin1String("FIN") ||
            (m_r.HastaHoja > 0 && m_r.HojaActual >= m_r.HastaHoja)) {
            m_fin = true;
            return false;
        }
    }
    RutinasImpresion::ImprimoEncabezado(m_r);
    // A letter's pages carry only what its own heading prints. A funds heading's line that the
    // output refused ends the listing there, the rest of the heading not printed.
    if (m_forma.fondos) {
        if (!cabeceraFondos(*m_forma.fondos))
            return false;
    } else if (!m_carta) {
        cabeceraStock();
    }
    m_encabezado(std::exchange(m_primera, false) || nuevaHoja);
    return !m_r.Cancelado;
}

void PaginasListado::cabeceraStock()
{
    using RutinasPemrin::CompletoEspacios;
    // The heading stands on 132 columns, or 80 for a listing of 79; a wider line (the tax files'
    // rules of 134) keeps the heading of 132.
    const int pagina = std::min(m_forma.ancho + 1, 132);
    linea(CompletoEspacios(DatosGenerales.NombreEmpresa, 40));
    linea(CompletoEspacios(QStringLiteral("Fecha : ") + CompletoEspacios(m_r.Fecha, 10),
                           pagina - 16) +
          QStringLiteral("Hoja Nro:") + QString::number(m_r.HojaActual).rightJustified(5));
    linea(centrado(m_titulo, pagina));
}

bool PaginasListado::cabeceraFondos(const EncabezadoFondos &fondos)
{
    using RutinasPemrin::CompletoEspacios;
    const int ancho = m_forma.ancho;
    // The column a text of that length starts after to stand centred on the listing's own
    // width, a half blank rounded up.
    const auto centro = [ancho, &fondos](qsizetype largo) {
        return std::max(0, int(ancho - largo + 1) / 2) + fondos.corrimiento;
    };
    const auto fecha = [](const QDate &d) {
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(10, u' ');
    };
    const QString hoja =
        QString::number(m_r.HojaActual).rightJustified(6, fondos.hojaConCeros ? u'0' : u' ');
    bool bien = linea(CompletoEspacios(CompletoEspacios(DatosGenerales.NombreEmpresa, 40),
                                       fondos.anchoEmpresa > 0 ? fondos.anchoEmpresa : ancho - 16) +
                      QStringLiteral("Pag.N.: ") + hoja);
    if (fondos.fechaListado) {
        bien = bien && linea(QStringLiteral("Fecha : ") + m_r.Fecha);
    } else {
        const QString periodo = QStringLiteral("Periodo: ") + fecha(fondos.desde) +
                                QStringLiteral(" - ") + fecha(fondos.hasta);
        const QString izquierda = fondos.domicilio ? DatosGenerales.Direccion.trimmed() : QString();
        bien = bien && linea(CompletoEspacios(izquierda, centro(periodo.size())) + periodo);
        if (fondos.domicilio)
            bien = bien && linea(DatosGenerales.Localidad.trimmed() + QLatin1Char(' ') +
                                 DatosGenerales.Provincia.trimmed());
        else if (fondos.lineaLocalidad)
            bien = bien && linea(QString());
    }
    using Moneda = EncabezadoFondos::Moneda;
    switch (fondos.lugarMoneda) {
    case Moneda::ConElTitulo: {
        const QString titulo = fondos.moneda + QLatin1Char(' ') + m_titulo + QLatin1Char(' ');
        bien = bien && linea(QString(centro(titulo.size()), u' ') + titulo);
        break;
    }
    case Moneda::AlMargen:
        bien = bien && linea(CompletoEspacios(fondos.moneda, centro(m_titulo.size())) + m_titulo);
        break;
    case Moneda::Aparte:
        bien = bien && linea(fondos.moneda) &&
               linea(QString(centro(m_titulo.size()), u' ') + m_titulo);
        break;
    }
    if (!fondos.bajoTitulo.isEmpty())
        bien = bien && linea(QString(centro(fondos.bajoTitulo.size()), u' ') + fondos.bajoTitulo);
    return bien;
}

bool PaginasListado::linea(const QString &texto)
{
    m_r.Linea = texto.left(std::max(m_forma.ancho, m_forma.anchoLineas));
    RutinasImpresion::ImprimoLinea(m_r);
    m_impreso = true;
    return !m_r.Cancelado;
}

bool PaginasListado::renglon(const QString &texto)
{
    const bool bien = lugar() && linea(texto);
    LineasListado::VacioCeldas();
    return bien;
}

bool PaginasListado::ultimaHoja() const
{
    return m_fin && CodigoConsulta != QLatin1String("FIN") && !m_r.Cancelado;
}

bool PaginasListado::lineaDeControl(const QString &texto)
{
    if (m_fin || !lugar())
        return ultimaHoja();
    return linea(texto);
}

bool PaginasListado::Termino(RegistroListado &r, bool bien)
{
    if (bien)
        CodigoConsulta.clear();
    else
        CodigoConsulta = QStringLiteral("FIN");
    RutinasImpresion::CierroListado(r);
    return bien;
}

bool CorridaPaginada::Recorro(const std::function<QString(QVariantList &)> &consulta,
                              const std::function<bool()> &cancelo,
                              const std::function<bool(const Recordset &)> &fila)
{
    QVariantList valores;
    const QString sentencia = consulta(valores);
    Recordset rst;
    RutinasBaseDatos::AbroRecordsetGestion(rst, sentencia, valores);
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        if (cancelo() || !fila(rst))
            return false;
    return true;
}
