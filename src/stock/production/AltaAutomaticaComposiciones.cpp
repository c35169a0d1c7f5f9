/*
 * Loads compositions from a delimited file inside a single transaction, reporting each product as
 * it is written. Proceso reads record by record and hands each to Carga, which gathers consecutive
 * lines of one product and writes them when the product code changes. Carga::termino must follow
 * the last line, since it writes the product still in hand and only then checks the raw materials.
 * The commit comes after that, and the audit entries after the commit. A false from any step stops
 * the reading and leads to the rollback.
 */
#include "AltaAutomaticaComposiciones.h"

#include "ArchivoDelimitado.h"
#include "Auditoria.h"
#include "ClsComposic.h"
#include "Composiciones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "PaginasListado.h"
#include "RegistroListado.h"
#include "RutinasGeneralesRedondeo.h"
#include "Transaccion.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <optional>

namespace AltaAutomaticaComposiciones {

namespace {

// The product whose lines are being read. An empty producto means that no line has been gathered
// yet.
struct Juntado
{
    QString producto;
    std::vector<Composiciones::Fila> filas;
    std::vector<int> lineas; // the file's line of each row
};

// The listing of what the load wrote: a line per product, then the totals.
class ListadoNovedadesComposiciones final
{
public:
    // The page helper keeps a lambda that captures this, so the object must stay at the address
    // where it was built; Carga therefore constructs it in place with emplace.
    explicit ListadoNovedadesComposiciones(RegistroListado &r)
        : m_pag(r, QStringLiteral("Listado de Novedades de Alta Automatica de Composiciones"),
                [this](bool primera) { encabezado(primera); })
    {
        CeldasListado.assign(4, QString());
    }
    bool linea(const Novedad &n)
    {
        CeldasListado[1] = QStringLiteral("$") + n.producto;
        CeldasListado[2] = QStringLiteral("$") + n.descripcion;
        CeldasListado[3] = QStringLiteral("$") + n.accion;
        // Product and description share 60 columns, padded or cut to that width, so the action
        // starts at column 62, under "Observaciones" in the heading.
        return m_pag.lugar() && m_pag.linea(QString(n.producto.left(LongitudNiveles) +
                                                    QLatin1Char(' ') + n.descripcion)
                                                .leftJustified(60, QLatin1Char(' '), true) +
                                            QLatin1Char(' ') + n.accion);
    }
    bool totales(int actualizadas, int altas)
    {
        const QString texto = QStringLiteral("** Registros Modificados=") +
                              QString::number(actualizadas) + QStringLiteral("   Dados de Alta=") +
                              QString::number(altas);
        // The cells are shared and still hold the last product's code and description, which would
        // otherwise go out with the totals.
        CeldasListado[1] = CeldasListado[2] = QString();
        CeldasListado[3] = QStringLiteral("$") + texto;
        return m_pag.lugar() && m_pag.linea(texto);
    }
    bool impreso() const { return m_pag.impreso(); }

private:
    void encabezado(bool primera)
    {
        // The column titles go into the cells once, on the first page; the printed heading below
        // is repeated on every call.
        if (primera && m_titulos) {
            CeldasListado[1] = QStringLiteral("Composicion");
            CeldasListado[2] = QStringLiteral("Descripcion");
            CeldasListado[3] = QStringLiteral("Observaciones");
            m_titulos = false;
        }
        const QString raya(131, QLatin1Char('-'));
        m_pag.linea(raya);
        m_pag.linea(QStringLiteral("Composicion Descripcion").leftJustified(60) +
                    QStringLiteral(" Observaciones"));
        m_pag.linea(raya);
    }

    PaginasListado m_pag;
    bool m_titulos = true;
};

// State of one load. tomo is called for each record in file order and termino once at the end;
// after either returns false the caller must roll back. The options and the connection are held by
// reference and must outlive the object.
class Carga
{
public:
    Carga(const Opciones &opciones, clsConexion &cn, const QString &titulo,
          RegistroListado *listado)
        : m_opciones(opciones), m_cn(cn), m_titulo(titulo)
    {
        if (listado != nullptr)
            m_listado.emplace(*listado);
    }

    // One line of the file; false when it interrupts the load.
    bool tomo(const QList<QVariant> &registro, int linea,
              const std::function<void(const QString &)> &enProceso)
    {
        // QList::value gives an empty QVariant for an index past the end, so a line with too few
        // fields reads as blank text instead of going out of range.
        const auto texto = [&registro](int i) { return registro.value(i).toString().trimmed(); };
        const auto numero = [&registro](int i) {
            return RutinasGenerales::ConviertoNumeroPunto(registro.value(i).toString());
        };
        const QString producto = texto(0);
        const QString materia = texto(1);
        // Rounding comes before the zero test below: with 2 decimals a quantity of 0.004 becomes 0
        // and its line is skipped.
        const double cantidad =
            RutinasGenerales::RedondeoDecimales(numero(3), DatosGenerales.DecimalComposiciones);
        // Rounded before its check too: with 2 decimals, units of 0.004 become 0 and interrupt the
        // load.
        const double unidades =
            RutinasGenerales::RedondeoDecimales(numero(4), DatosGenerales.DecimalCantidades);
        // Incomplete lines are passed over without a message, before their units are looked at.
        // The caller has already counted them, so later messages still give the right line number.
        if (producto.isEmpty() || materia.isEmpty() || cantidad == 0)
            return true;
        // Units of 0 would be divided by wherever the composition is exploded.
        if (unidades <= 0)
            return error(QStringLiteral("Las unidades de la línea ") + QString::number(linea) +
                         QStringLiteral(" no pueden ser cero o menores."));
        // A new code is what ends the previous product, which is why the lines of a product have
        // to be together. The empty test keeps the first line of the file from closing a product
        // that does not exist.
        if (!m_juntado.producto.isEmpty() && m_juntado.producto != producto && !cierro())
            return false;
        if (m_juntado.producto != producto) {
            m_juntado = {producto, {}, {}};
            if (enProceso)
                enProceso(producto);
        }
        // Tested before the row is added: the 500th row enters with 499 held, and the 501st is
        // refused. It applies even to a product the options will leave unwritten, since that is
        // decided in cierro.
        if (int(m_juntado.filas.size()) >= kMaximoRegistros)
            return error(QStringLiteral("El Producto ") + producto +
                         QStringLiteral(" tiene más de ") + QString::number(kMaximoRegistros) +
                         QStringLiteral(" registros (línea ") + QString::number(linea) +
                         QStringLiteral(")."));
        m_juntado.filas.push_back({{}, unidades, materia, cantidad, texto(2)});
        m_juntado.lineas.push_back(linea);
        m_primeraLinea.emplace(materia, linea);
        return true;
    }

    // The last product gathered, then every raw material checked: each must be an article or a
    // composition once the file is written, else it would vanish from every explosion.
    bool termino()
    {
        if (!m_juntado.producto.isEmpty() && !cierro())
            return false;
        for (const auto &[materia, linea] : m_primeraLinea) {
            if (!Composiciones::ArticuloOComposicion(materia, m_cn))
                return error(QStringLiteral("La Materia Prima ") + materia +
                             QStringLiteral(" de la línea ") + QString::number(linea) +
                             QStringLiteral(" no es un Artículo ni una Composición."));
        }
        return !m_listado || !m_listado->impreso() ||
               m_listado->totales(resultado.actualizadas, resultado.altas);
    }

    bool impreso() const { return m_listado && m_listado->impreso(); }

    bool error(const QString &texto) const
    {
        Dialogos::MsgBox(texto, Dialogos::Icono::Critico, m_titulo);
        return false;
    }

    // Filled while the transaction is still open, so it counts only if the commit succeeds;
    // Proceso returns an empty result otherwise.
    Resultado resultado;
    // The products written, audited once the load is kept.
    QStringList escritos;

private:
    // Writes the gathered product. False means that the write or the listing failed and the load
    // must stop; a product the options exclude returns true and is neither counted nor listed.
    bool cierro()
    {
        ClsComposic c;
        c.setConexionActiva(m_cn);
        const QString &p = m_juntado.producto;
        // Asked before the deletion, because the answer selects the option that applies, the
        // counter and the word shown in the listing.
        const bool existe = c.Existe(p);
        if (existe ? !m_opciones.actualizo : !m_opciones.agrego)
            return true;
        // Whole rows move, each keeping its units.
        std::stable_sort(m_juntado.filas.begin(), m_juntado.filas.end(),
                         [](const Composiciones::Fila &a, const Composiciones::Fila &b) {
                             // Only the code is compared; with a stable sort, rows that repeat a
                             // raw material keep their order in the file.
                             return a.materiaPrima < b.materiaPrima;
                         });
        // The old rows go first, so the file's rows replace the composition instead of being mixed
        // with it.
        if (!c.Eliminar(p) || !Composiciones::InsertoFilas(p, m_juntado.filas, m_cn))
            return false;
        ++(existe ? resultado.actualizadas : resultado.altas);
        resultado.novedades.push_back(
            {p, Composiciones::LeoDescripcion(p, m_cn),
             existe ? QStringLiteral("Actualizacion") : QStringLiteral("Alta")});
        escritos << p;
        return !m_listado || m_listado->linea(resultado.novedades.back());
    }

    const Opciones &m_opciones;
    clsConexion &m_cn;
    QString m_titulo;
    Juntado m_juntado;
    std::map<QString, int> m_primeraLinea;
    std::optional<ListadoNovedadesComposiciones> m_listado;
};

} // namespace

Resultado Proceso(const QString &ruta, const Opciones &opciones, clsConexion &cn,
                  const QString &titulo, RegistroListado *listado,
                  const std::function<bool()> &detener,
                  const std::function<void(const QString &)> &enProceso)
{
    RutinasSarvel::LeoEstructuraNiveles(DatosGenerales.EstructuraArticulos);
    Carga carga(opciones, cn, titulo, listado);
    // Shared by every exit: it ends the listing, keeping it only if the load finished and
    // something was printed, and then shows the closing message.
    const auto fin = [&titulo, listado, &carga](bool terminado) {
        if (listado != nullptr)
            PaginasListado::Termino(*listado, terminado && carga.impreso());
        Dialogos::MsgBox(terminado ? QStringLiteral("Proceso Terminado")
                                   : QStringLiteral("Proceso Interrumpido"),
                         Dialogos::Icono::Informacion, titulo);
    };
    QFile archivo(ruta);
    // The minimum of 1 refuses an empty file even when LongitudNiveles is 0.
    if (!archivo.open(QIODevice::ReadOnly) || archivo.size() < qMax<qint64>(1, LongitudNiveles)) {
        Dialogos::MsgBox(QStringLiteral("Archivo ") + ruta +
                             QStringLiteral(" Vacio o Inexistente."),
                         Dialogos::Icono::Informacion, titulo);
        fin(false);
        return {};
    }
    // Forced whatever the company's setting: a load cut short leaves nothing of itself.
    Transaccion transaccion(cn);
    ArchivoDelimitado::Formato formato;
    formato.encabezado = false;
    ArchivoDelimitado::Lector lector(archivo, formato);
    QList<QVariant> registro;
    // If the transaction could not be started, no line is read and control falls through to the
    // rollback exit.
    bool sigue = transaccion.Iniciada();
    int linea = 0;
    while (sigue && lector.siguiente(registro)) {
        ++linea;
        if (detener && detener()) {
            sigue = false;
            break;
        }
        sigue = carga.tomo(registro, linea, enProceso);
    }
    if (sigue && !lector.error().isEmpty())
        sigue = carga.error(QStringLiteral("Error en la línea ") + QString::number(linea + 1) +
                            QStringLiteral(": ") + lector.error());
    // The short circuit matters: the commit is reached only when the last product, the raw
    // material check and the listing totals have all succeeded.
    sigue = sigue && carga.termino() && transaccion.commit();
    if (!sigue) {
        transaccion.rollback();
        fin(false);
        return {};
    }
    // Done after the commit, so a load that is rolled back records no audit entries for its
    // products.
    for (const QString &p : carga.escritos)
        RutinasSarvel::GraboAuditoria(QStringLiteral("CM"), QStringLiteral("A"), p,
                                      QStringLiteral("Alta Automatica Composiciones"),
                                      QStringLiteral("COMPOSIC"));
    carga.resultado.terminado = true;
    fin(true);
    return carga.resultado;
}

} // namespace AltaAutomaticaComposiciones
