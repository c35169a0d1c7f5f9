/*
 * Prints the stored rows of one statistic from ESTADIST as a paged listing with totals by key
 * level and by period, filling export cells alongside the printed lines. Imprimo sizes the shared
 * CeldasListado, runs one Listado and hands the outcome to PaginasListado::Termino. The rows
 * arrive ordered by period and key, and each is compared with the one before it: the totals of the
 * groups that ended are printed first, then the row is printed and added to the running sums. A
 * false from any printing step travels back up and ends the run.
 */
#include "ListadoEstadisticas.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "Sistema.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <array>
#include <vector>

namespace ListadoEstadisticas {

namespace {

using RutinasImpresion::FormateoImporte;
using RutinasPemrin::CompletoEspacios;
using Sumas = std::array<double, 5>;

// 131 dashes, the full width of a line: 46 characters for the left part plus five values of 17.
const QString kRaya(131, u'-');

QString palabraPeriodicidad(QChar p)
{
    switch (p.unicode()) {
    case u'D':
        return QStringLiteral("DIARIA");
    case u'W':
        return QStringLiteral("SEMANAL");
    case u'Q':
        return QStringLiteral("QUINCENAL");
    case u'M':
        return QStringLiteral("MENSUAL");
    case u'T':
        return QStringLiteral("TRIMESTRAL");
    case u'S':
        return QStringLiteral("SEMESTRAL");
    case u'A':
        return QStringLiteral("ANUAL");
    default:
        return {};
    }
}

// Centres on 132 columns: a text of 20 characters gets (132 - 20) / 2 = 56 spaces before it, and
// one wider than the line gets none.
QString centrado(const QString &texto)
{
    return QString(std::max<qsizetype>(0, (132 - texto.size()) / 2), u' ') + texto;
}

void redondeados(Sumas &valores)
{
    for (double &v : valores)
        v = RutinasGenerales::RedondeoDecimales(v, 2);
}

// Rounds after every addition, so the binary residue of many two-decimal amounts does not build up
// in a long total.
void sumo(Sumas &sumas, const Sumas &fila)
{
    for (std::size_t n = 0; n < sumas.size(); ++n)
        sumas[n] += fila[n];
    redondeados(sumas);
}

// The first column of a master row by its code; empty when there is none.
QString columnaDe(const QString &sentencia, const QString &codigo)
{
    // A blank code gives an empty description without a query.
    if (codigo.trimmed().isEmpty())
        return {};
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, sentencia, QVariantList{codigo.trimmed()}, 3, 3,
                                    *ConexionGestion);
    return rst.Eof() ? QString() : rst.Fields(0).toString().trimmed();
}

class Listado
{
public:
    // Keeps references to the output, the request and the definition, so the three must outlive
    // the object. The first character of par is the periodicity and the second the statistic's
    // letter: "MF" gives MENSUAL and F, and a missing character becomes a space, which matches no
    // case.
    Listado(RegistroListado &r, const Pedido &p, const DefinicionEstadistica &d)
        : m_r(r), m_p(p), m_d(d), m_letra(d.par.size() > 1 ? d.par[1] : QChar(u' ')),
          m_palabra(palabraPeriodicidad(d.par.isEmpty() ? QChar(u' ') : d.par[0])),
          m_largoClave(d.LargoClave()),
          m_pag(r, d.titulo, [this](bool completo) { encabezado(completo); })
    {
        // LongitudNiveles is a global, so it is copied as soon as the article structure is loaded;
        // descripcion depends on this length to find the key parts around an article.
        RutinasSarvel::LeoEstructuraNiveles(DatosGenerales.EstructuraArticulos);
        m_largoArticulo = LongitudNiveles;
        // There is one set of sums per level, and at least one set when the definition has no
        // levels.
        m_niveles = std::vector<Sumas>(std::size_t(std::max<qsizetype>(d.niveles.size(), 1)));
    }

    // False when the listing stopped before its end.
    bool imprimo(const std::function<bool()> &cancelo);
    bool alguno() const { return m_alguno; }
    PaginasListado &paginas() { return m_pag; }

private:
    void encabezado(bool primera);
    QString columnasNiveles(const QStringList &textos) const;
    QString conValores(const QString &izquierda, const Sumas &valores) const;
    void celdasValores(QStringList &celdas, const Sumas &valores) const;
    QString parte(const QString &codigo) const;
    QString tabla(const QString &prefijo, const QString &codigo) const;
    QString articulo(const QString &codigo) const;
    QString vendedor(const QString &codigo) const;
    QString descripcion(const QString &clave) const;
    QString descripcionNivel(int k, const QString &valor) const;
    bool corte(int k, bool &primero);
    bool cortePeriodo();
    bool detalle(const QString &clave, Sumas &valores);
    int cantidadNiveles() const { return int(m_d.niveles.size()); }

    RegistroListado &m_r;
    const Pedido &m_p;
    const DefinicionEstadistica &m_d;
    QChar m_letra;
    QString m_palabra;
    int m_largoClave;
    int m_largoArticulo = 0;
    PaginasListado m_pag;
    // Both are filled by imprimo before it asks for the first place on a page, since the heading
    // prints them.
    QString m_rangoClave, m_rangoFecha;
    // The heading cells go out once for the whole listing, while the printed heading is repeated
    // by page.
    bool m_celdasTitulo = true;
    // Also tells that m_periodo and m_clave hold a real previous row to compare with.
    bool m_alguno = false;
    QString m_periodo; // of the previous row
    QString m_clave;
    // Level k, counted from 1, is at index k - 1.
    std::vector<Sumas> m_niveles;
    Sumas m_totalPeriodo{};
};

// m_pag calls this through the lambda given in the constructor; the key and date ranges are added
// only when the argument is true.
void Listado::encabezado(bool primera)
{
    m_pag.linea(centrado(QStringLiteral("Periodicidad: ") + m_palabra));
    if (primera) {
        m_pag.linea(m_rangoClave);
        m_pag.linea(m_rangoFecha);
    }
    m_pag.linea(kRaya);
    QStringList titulos;
    for (const DefinicionEstadistica::Nivel &n : m_d.niveles)
        titulos << n.titulo;
    // The 46 characters here and the 17 per title must match conValores, which puts a space before
    // each amount of 16.
    QString cabecera = CompletoEspacios(columnasNiveles(titulos), 46);
    for (const QString &t : m_d.titulosValores)
        cabecera += t.rightJustified(17);
    if (m_celdasTitulo) {
        m_celdasTitulo = false;
        // Cells carry a type mark in front: $ for text and # for amounts, here and in the rows and
        // totals.
        QStringList celdas;
        for (const QString &t : titulos)
            celdas << u'$' + t;
        celdas << QStringLiteral("$Descripcion");
        for (const QString &t : m_d.titulosValores)
            celdas << u'$' + t;
        PongoCeldas(celdas);
    }
    m_pag.linea(cabecera);
    m_pag.linea(kRaya);
}

// Each level's text in its column, as wide as the larger of its characters and its title.
QString Listado::columnasNiveles(const QStringList &textos) const
{
    QString s;
    for (int k = 0; k < cantidadNiveles() && k < textos.size(); ++k) {
        const DefinicionEstadistica::Nivel &n = m_d.niveles[std::size_t(k)];
        // The extra character separates the columns: 3 digits under a title of 8 take 9
        // characters. Headings and rows both come through here, which keeps them aligned.
        s += textos[k].leftJustified(int(std::max<qsizetype>(n.digitos, n.titulo.size())) + 1);
    }
    return s;
}

QString Listado::conValores(const QString &izquierda, const Sumas &valores) const
{
    QString s = CompletoEspacios(izquierda, 46);
    for (const double v : valores)
        s += u' ' + FormateoImporte(2, v, 16);
    return s;
}

void Listado::celdasValores(QStringList &celdas, const Sumas &valores) const
{
    // A value without a title gets a cell only when it is not zero.
    for (std::size_t n = 0; n < valores.size(); ++n)
        if (!m_d.titulosValores[n].isEmpty() || valores[n] != 0)
            celdas << u'#' + QString::number(valores[n], 'f', 2);
}

QString Listado::parte(const QString &codigo) const
{
    // Side "C" reads the suppliers; any other side reads the customers.
    return columnaDe(m_p.lado == QLatin1String("C")
                         ? QStringLiteral("SELECT RAZONSOC FROM PROVEEDO WHERE NUMERO=?")
                         : QStringLiteral("SELECT RAZONSOC FROM CLIENTES WHERE NUMERO=?"),
                     codigo);
}

QString Listado::tabla(const QString &prefijo, const QString &codigo) const
{
    return RutinasPemrin::LeoFuncionTablas(prefijo + codigo.trimmed()).left(15);
}

QString Listado::articulo(const QString &codigo) const
{
    return columnaDe(QStringLiteral("SELECT DESCRIP FROM ARTICULO WHERE NUMERO=?"), codigo);
}

QString Listado::vendedor(const QString &codigo) const
{
    return columnaDe(QStringLiteral("SELECT APEYNOM FROM VENDEDOR WHERE NUMERO=?"), codigo);
}

// The description of a row by its statistic letter, from fixed places of its key.
QString Listado::descripcion(const QString &clave) const
{
    // The article's length moves whatever follows it in the key: with 8 characters, letter G reads
    // the article at 0 to 7 and the 7-character number from position 8.
    const int a = m_largoArticulo;
    switch (m_letra.unicode()) {
    case u'A':
        return parte(clave.mid(0, 7));
    case u'B':
        return tabla(QStringLiteral("SI031"), clave.mid(0, 2));
    case u'C':
        return parte(clave.mid(3, 7));
    case u'D':
        return tabla(QStringLiteral("SI081"), clave.mid(0, 2));
    case u'E':
        return tabla(QStringLiteral("SI121"), clave.mid(2, 2));
    case u'F':
        return articulo(clave.mid(0, a));
    case u'G':
        return parte(clave.mid(a, 7));
    case u'H':
        return tabla(QStringLiteral("SI151"), clave.mid(a, 2));
    case u'I':
        return vendedor(clave.mid(a, 3));
    case u'J':
        return tabla(QStringLiteral("SI121"), clave.mid(a, 2));
    case u'K':
        return articulo(clave.mid(2, a));
    case u'L':
        return articulo(clave.mid(7, a));
    case u'M':
    case u'O':
        return articulo(clave.mid(3, a));
    case u'P':
        return parte(clave.mid(3, 7));
    case u'Q':
        return parte(clave.mid(2, 7));
    case u'R':
        return tabla(QStringLiteral("SI011"), clave.mid(0, 2));
    case u'U':
        return parte(clave.mid(4, 7));
    case u'V':
        return articulo(clave.mid(4, a));
    case u'Z':
        return m_p.lado == QLatin1String("V") ? tabla(QStringLiteral("SI971"), clave) : QString();
    default:
        return {};
    }
}

// The description of a level total (k from 1), from the level's value.
QString Listado::descripcionNivel(int k, const QString &valor) const
{
    // Where k is tested, only the first level has a description; the other cases use the same
    // lookup for whatever level is asked. With no description the total still shows the level's
    // title and value.
    switch (m_letra.unicode()) {
    case u'B':
    case u'N':
        return k == 1 ? tabla(QStringLiteral("SI031"), valor) : QString();
    case u'Q':
        return tabla(QStringLiteral("SI031"), valor);
    case u'M':
        return k == 1 ? vendedor(valor) : QString();
    case u'C':
        return vendedor(valor);
    case u'G':
    case u'H':
    case u'I':
    case u'J':
        return articulo(valor);
    case u'K':
        return tabla(QStringLiteral("SI151"), valor);
    case u'L':
        return parte(valor);
    case u'O':
    case u'P':
        return tabla(QStringLiteral("SI401"), valor);
    default:
        return {};
    }
}

// The total of level k (from 1) of the previous row, printed when the level of information
// reaches it; its sums start again either way.
bool Listado::corte(int k, bool &primero)
{
    Sumas &sumas = m_niveles[std::size_t(k - 1)];
    // Totals pass true as the last argument, where detalle passes false for a single row.
    Estadisticas::AplicoFormulas(sumas, m_d.formulas, true);
    bool bien = true;
    // With three levels, nivel 0 to 2 prints the totals of levels 2 and 1, nivel 3 only those of
    // level 1, and nivel 4 none, leaving just the period totals.
    if (m_p.nivel <= cantidadNiveles() - k + 1) {
        const DefinicionEstadistica::Nivel &n = m_d.niveles[std::size_t(k - 1)];
        // m_clave must still be the key of the group being closed, so imprimo replaces it only
        // after the breaks.
        const QString valor = m_clave.mid(m_d.LargoHasta(k - 1), n.digitos);
        const QString rotulo =
            QStringLiteral(" TOTAL ") + n.titulo + u' ' + valor + u' ' + descripcionNivel(k, valor);
        // After detail rows, the first total of a run of breaks needs a rule above it. The
        // following ones do not, because each total ends with its own rule; primero is shared
        // between the calls for this.
        bien = (!(m_p.nivel < 2 && std::exchange(primero, false)) ||
                (m_pag.lugar() && m_pag.linea(kRaya))) &&
               m_pag.lugar();
        if (bien && m_r.ExportarTotales != 0) {
            // Empty cells fill the level columns so that the label falls under the description.
            QStringList celdas(cantidadNiveles(), QString());
            celdas << u'$' + rotulo.trimmed();
            celdasValores(celdas, sumas);
            PongoCeldas(celdas);
        }
        bien =
            bien && m_pag.linea(conValores(rotulo, sumas)) && m_pag.lugar() && m_pag.linea(kRaya);
    }
    // Cleared even when the total was not printed, or the next group would start with this one's
    // amounts.
    sumas = {};
    return bien;
}

bool Listado::cortePeriodo()
{
    Estadisticas::AplicoFormulas(m_totalPeriodo, m_d.formulas, true);
    // A period of 20240315 reads 2024/03/15; a shorter one leaves the last parts empty.
    const QString rotulo = QStringLiteral(" TOTAL ") + m_palabra + u' ' + m_periodo.left(4) + u'/' +
                           m_periodo.mid(4, 2) + u'/' + m_periodo.mid(6, 2);
    // With a single level no level total is printed, so the rule that closes the detail rows has
    // to come from here.
    bool bien = (cantidadNiveles() != 1 || (m_pag.lugar() && m_pag.linea(kRaya))) && m_pag.lugar();
    if (bien && m_r.ExportarTotales != 0) {
        QStringList celdas(cantidadNiveles(), QString());
        celdas << u'$' + rotulo.trimmed();
        celdasValores(celdas, m_totalPeriodo);
        PongoCeldas(celdas);
    }
    bien = bien && m_pag.linea(conValores(rotulo, m_totalPeriodo)) && m_pag.lugar() &&
           m_pag.linea(kRaya);
    m_totalPeriodo = {};
    return bien;
}

// Changes valores in place: the caller adds the same array to the totals afterwards, with the
// formulas applied and the rounding done.
bool Listado::detalle(const QString &clave, Sumas &valores)
{
    const QString texto = descripcion(clave);
    QStringList niveles;
    for (int k = 0; k < cantidadNiveles(); ++k)
        niveles << clave.mid(m_d.LargoHasta(k), m_d.niveles[std::size_t(k)].digitos);
    Estadisticas::AplicoFormulas(valores, m_d.formulas, false);
    redondeados(valores);
    // From nivel 2 on only totals are printed, but the return comes after the formulas because the
    // sums still need their results.
    if (m_p.nivel >= 2)
        return true;
    QStringList celdas;
    for (const QString &n : niveles)
        celdas << u'$' + n;
    celdas << u'$' + texto;
    celdasValores(celdas, valores);
    PongoCeldas(celdas);
    return m_pag.linea(conValores(columnasNiveles(niveles) + texto, valores));
}

bool Listado::imprimo(const std::function<bool()> &cancelo)
{
    const QChar periodicidad = m_d.par.isEmpty() ? QChar(u' ') : m_d.par[0];
    const QString desdePeriodo = Estadisticas::ClavePeriodo(m_p.desde, periodicidad);
    const QString hastaPeriodo = Estadisticas::ClavePeriodo(m_p.hasta, periodicidad);
    const QString desde = m_p.desdeClave.trimmed();
    const QString hasta = HastaClave(m_p.hastaClave, m_largoClave);
    const auto fecha = [](const QDate &f) { return f.toString(QStringLiteral("dd/MM/yyyy")); };
    m_rangoClave = QStringLiteral("Desde-Hasta Clave : ") + desde + QStringLiteral(" - ") + hasta;
    m_rangoFecha = QStringLiteral("Desde-Hasta Fecha : ") + fecha(m_p.desde) +
                   QStringLiteral(" - ") + fecha(m_p.hasta);

    // The code joins side and par, as in "V" and "MF" giving "VMF". Its value goes in first
    // because its placeholder is the first of the clause; values and placeholders must keep the
    // same order.
    QVariantList valores{QString(m_p.lado + m_d.par)};
    QString where = QStringLiteral(" WHERE CODIGO=?");
    where += RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("PERIODO"), desdePeriodo, hastaPeriodo,
                                              where, valores);
    where +=
        RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("CLAVE"), desde, hasta, where, valores);
    Recordset rst;
    // The breaks look only at the previous row, so this order is essential: with rows of a group
    // scattered, its total would be printed several times in pieces.
    RutinasBaseDatos::AbroRecordset(rst,
                                    QStringLiteral("SELECT * FROM ESTADIST") + where +
                                        QStringLiteral(" ORDER BY PERIODO,CLAVE"),
                                    valores, 3, 3, *ConexionGestion);
    const int niveles = cantidadNiveles();
    for (; !rst.Eof(); rst.MoveNext()) {
        // Pending events are handled before cancelo is asked, so a request made in the window can
        // be noticed between rows.
        Sistema::DejoProcesarEventos();
        if (cancelo())
            return false;
        const QString periodo = rst.Texto(QStringLiteral("PERIODO"));
        // Padded or cut to exactly the key's length, so the fixed positions used for levels and
        // descriptions hold even when the stored key is shorter.
        const QString clave =
            rst.Texto(QStringLiteral("CLAVE")).leftJustified(m_largoClave, u' ', true);
        Sumas fila{};
        for (int n = 0; n < 5; ++n)
            fila[std::size_t(n)] = rst.Fields(QStringLiteral("VALOR%1").arg(n + 1)).toDouble();
        redondeados(fila);
        if (m_alguno) {
            // The levels whose group changed, deepest first, then the period.
            bool primero = true;
            // The deepest level gets no total, so three levels are tested as 2 and then 1. A new
            // period closes them all, even if the key is the same as in the previous row.
            for (int k = niveles - 1; k >= 1; --k)
                if (periodo != m_periodo ||
                    clave.left(m_d.LargoHasta(k)) != m_clave.left(m_d.LargoHasta(k)))
                    if (!corte(k, primero))
                        return false;
            if (periodo != m_periodo && !cortePeriodo())
                return false;
        }
        // Set only after the breaks, which print the period and key of the previous row.
        m_alguno = true;
        m_periodo = periodo;
        m_clave = clave;
        if (!m_pag.lugar() || !detalle(clave, fila))
            return false;
        // Added after the breaks have cleared the finished groups and after detalle has completed
        // the values.
        sumo(m_totalPeriodo, fila);
        for (Sumas &s : m_niveles)
            sumo(s, fila);
    }
    // With no page printed there is nothing to close. The true means a normal end; Imprimo
    // separately requires that a row was read.
    if (!m_pag.impreso())
        return true;
    bool primero = true;
    // No later row will trigger the last groups' breaks, so they are closed here, deepest level
    // first and the period last.
    for (int k = niveles - 1; k >= 1; --k)
        if (!corte(k, primero))
            return false;
    return cortePeriodo();
}

} // namespace

// Fills the upper end with z so that it takes in the longer keys that begin with it: "12" with
// length 5 becomes "12zzz", and a blank end becomes all z. A text already longer than the key is
// not cut.
QString HastaClave(const QString &hasta, int largoClave)
{
    return hasta.trimmed().leftJustified(largoClave, u'z', false);
}

bool Imprimo(RegistroListado &r, const Pedido &p, const DefinicionEstadistica &d,
             const std::function<bool()> &cancelo)
{
    // Room for the levels, the description and five values: two levels make 2 + 6 = 8 cells. It is
    // done before the listing starts filling them.
    CeldasListado.assign(std::size_t(d.niveles.size()) + 6, QString());
    Listado listado(r, p, d);
    const bool terminado = listado.imprimo(cancelo);
    // Reaching the last page asked for makes imprimo return false, yet it counts as a good end. A
    // row read, a page printed and no cancellation are required in either case.
    return PaginasListado::Termino(r, (terminado || listado.paginas().ultimaHoja()) &&
                                          listado.alguno() && listado.paginas().impreso() &&
                                          !r.Cancelado);
}

} // namespace ListadoEstadisticas
