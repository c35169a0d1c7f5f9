#include "GeneracionEstadisticas.h"

#include "Auditoria.h"
#include "AvanceServicios.h"
#include "CodigosComprobante.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DefinicionesOtros.h"
#include "DepuracionEstadisticas.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "Estadisticas.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "Sistema.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QDate>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace GeneracionEstadisticas {

namespace {

using Estadisticas::Origen;

// At most so many statistics take the records of one update code.
constexpr int kEntradasPorCodigo = 20;
// At most so many rows' sums are gathered before they are written: the run's memory stays
// bounded however many rows it makes.
constexpr std::size_t kSumasReunidas = 20000;

// A statistic an update code feeds: its pair and the value codes of its five fields.
struct Entrada
{
    QString par;
    std::array<int, 5> valores{};
};

class Corrida
{
public:
    Corrida(const Pedido &p, const Avance &a) : m_pedido(p), m_avance(a) {}

    bool Ejecuto();

private:
    struct Fase
    {
        Origen origen;
        QString sentencia;
        QVariantList valores;
        QString columnaFecha;
    };

    bool cancelada() const
    {
        Sistema::DejoProcesarEventos();
        return AvanceServicios{{}, m_avance.cancelacionPedida}.CancelacionConfirmada(
            QStringLiteral("Está seguro que desea cancelar el proceso ?."), kTitulo);
    }
    void fase(const QString &texto) const
    {
        if (m_avance.fase)
            m_avance.fase(texto);
    }
    void fecha(const QString &texto) const
    {
        if (m_avance.fecha)
            m_avance.fecha(texto);
    }
    bool depuro() const;
    void leoCodigos();
    QStringList codigosDe(Origen origen) const;
    Fase faseComprobantes() const;
    Fase faseItems() const;
    bool recorro(const Fase &f);
    void registro(Origen origen, const Recordset &rst);
    const std::vector<Entrada> &entradasDe(const QString &codigoActualizacion);
    Estadisticas::Componentes componentesDe(Origen origen, const Recordset &rst,
                                            const CodigosComprobante::Codigo &codigo) const;
    void sumo(const QString &estadistica, const QString &periodo, const QString &clave,
              const std::array<double, 5> &valores);
    bool escriboSumas();
    bool escribo(const QString &estadistica, const QString &periodo, const QString &clave,
                 const std::array<double, 5> &valores);

    const Pedido &m_pedido;
    const Avance &m_avance;
    bool m_ventas = true;
    int m_decimales = 2;
    int m_largoArticulo = 0, m_largoCliente = 0, m_largoProveedor = 0;
    std::map<QString, CodigosComprobante::Codigo> m_codigos;
    QString m_codigoActualizacion;
    bool m_conEntradas = false;
    std::vector<Entrada> m_entradas;
    // The sums gathered by row (statistic, period and key), not written yet.
    std::map<std::tuple<QString, QString, QString>, std::array<double, 5>> m_sumas;
    QString m_upsert;    // the row's upsert, with the run's decimals
    QVariantList m_fila; // the values of the row being summed
};

int largoDe(const QString &estructura)
{
    RutinasSarvel::LeoEstructuraNiveles(estructura);
    return LongitudNiveles;
}

QString fechaVista(const QDate &fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

bool Corrida::Ejecuto()
{
    m_ventas = m_pedido.lado == QLatin1String("V");
    m_decimales = DecimalesValores();
    m_largoArticulo = largoDe(DatosGenerales.EstructuraArticulos);
    m_largoCliente = largoDe(DatosGenerales.EstructuraClientes);
    m_largoProveedor = largoDe(DatosGenerales.EstructuraProveedores);
    fase({});
    fecha({});
    // The run is written whole or not at all: on PostgreSQL its rows need no savepoint each,
    // which would hold every other session of the server on the subtransactions' log while a
    // run of thousands of rows goes.
    const clsConexion::Entera entera(*ConexionGestion);
    Transaccion transaccion(*ConexionGestion);
    bool bien = transaccion.Iniciada() && (!m_pedido.depurar || depuro());
    if (bien) {
        fase(QStringLiteral("Cuenta Corriente"));
        RutinasSarvel::GraboAuditoria(
            QStringLiteral("ES"), QStringLiteral("A"),
            m_pedido.lado + QStringLiteral(" - ") + fechaVista(m_pedido.desde) +
                QStringLiteral(" - ") + fechaVista(m_pedido.hasta),
            QStringLiteral("Actualizacion Estadisticas"), QStringLiteral("ESTADIST"));
    }
    if (bien) {
        leoCodigos();
        bien = recorro(faseComprobantes());
    }
    if (bien) {
        fecha({});
        fase(QStringLiteral("Items"));
        bien = recorro(faseItems());
    }
    bien = bien ? transaccion.commit() : (transaccion.rollback(), false);
    Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado")
                          : QStringLiteral("Proceso Interrumpido"),
                     Dialogos::Icono::Informacion, kTitulo);
    return bien;
}

bool Corrida::depuro() const
{
    fase(QStringLiteral("Depurando"));
    for (const QString &elegida : m_pedido.elegidas)
        if (cancelada() || !DepuracionEstadisticas::DepurarEstadisticas(
                               m_pedido.lado + elegida.left(2), m_pedido.desde, m_pedido.hasta))
            return false;
    return true;
}

void Corrida::leoCodigos()
{
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), QStringLiteral("SI121"));
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString codigo = rst.Texto(QStringLiteral("CLAVE")).mid(5).trimmed();
        m_codigos[codigo] =
            CodigosComprobante::LeoFuncion(codigo, rst.Texto(QStringLiteral("FUNCION")));
    }
}

// The codes whose records the phase takes: those with a sign and an update code; of sales
// vouchers only those that move no stock (the others count through their items), of items
// only the codes that move stock and invoice.
QStringList Corrida::codigosDe(Origen origen) const
{
    static const QStringList tiposVentas{QStringLiteral("FC"), QStringLiteral("NC"),
                                         QStringLiteral("ND"), QStringLiteral("FO")};
    static const QStringList tiposCompras{QStringLiteral("FP"), QStringLiteral("CP"),
                                          QStringLiteral("DP")};
    QStringList codigos;
    for (const auto &[codigo, c] : m_codigos) {
        const bool mueve = !c.movimientoStock.trimmed().isEmpty();
        if (c.direccionEstadisticas.trimmed().isEmpty() || c.grupoEstadisticas.trimmed().isEmpty())
            continue;
        const bool entra =
            origen == Origen::Item
                ? mueve && (m_ventas ? tiposVentas : tiposCompras).contains(c.tipo.trimmed())
                : !(m_ventas && mueve);
        if (entra)
            codigos << codigo;
    }
    return codigos;
}

Corrida::Fase Corrida::faseComprobantes() const
{
    Fase f;
    f.valores = {m_pedido.desde, m_pedido.hasta};
    if (m_ventas) {
        f.origen = Origen::ComprobanteCliente;
        f.columnaFecha = QStringLiteral("FECEMISION");
        f.sentencia =
            QStringLiteral("SELECT C.*,P.CODPOSTAL AS PCODPOSTAL,P.PROVINCIA AS PPROVINCIA,"
                           "P.CPOENT AS PCPOENT,P.PROENT AS PPROENT FROM CTACLICOMP C INNER "
                           "JOIN CLIENTES P ON C.NROREALCLI=P.NUMERO WHERE C.FECEMISION>=? AND "
                           "C.FECEMISION<=? AND C.SIGNO<>0 AND P.GENERAEST='S' AND ") +
            RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("C.CODIGO"), codigosDe(f.origen),
                                                 f.valores) +
            QStringLiteral(" ORDER BY C.FECEMISION,C.CODIGO,C.CLIENTE,C.NROINTERNO");
    } else {
        f.origen = Origen::ComprobanteProveedor;
        f.columnaFecha = QStringLiteral("FECCONTAB");
        f.sentencia =
            QStringLiteral("SELECT C.*,P.CODPOSTAL AS PCODPOSTAL,P.PROVINCIA AS PPROVINCIA "
                           "FROM CTAPROCOMP C INNER JOIN PROVEEDO P ON C.PROVEEDOR=P.NUMERO "
                           "WHERE C.FECCONTAB>=? AND C.FECCONTAB<=? AND C.SIGNO<>0 AND "
                           "P.GENERAEST='S' AND ") +
            RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("C.CODIGO"), codigosDe(f.origen),
                                                 f.valores) +
            QStringLiteral(" ORDER BY C.FECCONTAB,C.CODIGO,C.PROVEEDOR,C.NROINTERNO");
    }
    return f;
}

// The item columns a record of the item phase takes: its key and date, the article, deposit and
// presentation of its components, and every column its values are worked out of (asked of
// Estadisticas::ValoresDe itself, so that the two never part). The rest of the wide row stays
// unread.
QString columnasDeItems()
{
    static const QString columnas = [] {
        QStringList nombres{QStringLiteral("FECEMISION"), QStringLiteral("CODMOV"),
                            QStringLiteral("NROCOMP"),    QStringLiteral("LETRA"),
                            QStringLiteral("ITEM"),       QStringLiteral("ARTICULO"),
                            QStringLiteral("REGISTRO"),   QStringLiteral("PRESENTA")};
        Estadisticas::ValoresDe(Origen::Item,
                                [&nombres](const QString &nombre) {
                                    nombres << nombre;
                                    return 0.0;
                                },
                                {.diferenciaPrecio = false, .paisZ = false, .decimalesImporte = 2});
        nombres.removeDuplicates();
        for (QString &nombre : nombres)
            nombre.prepend(QStringLiteral("I."));
        return nombres.join(QLatin1Char(','));
    }();
    return columnas;
}

Corrida::Fase Corrida::faseItems() const
{
    Fase f;
    f.origen = Origen::Item;
    f.columnaFecha = QStringLiteral("FECEMISION");
    f.valores = {m_pedido.desde, m_pedido.hasta};
    f.sentencia =
        QStringLiteral("SELECT ") + columnasDeItems() +
        QStringLiteral(",H.CLIENTE AS HCLIENTE,H.VENDEDOR AS HVENDEDOR,H.CONDVENTA AS "
                       "HCONDVENTA,H.CODPOSTAL AS PCPOENT,H.PROVINCIA AS PPROENT,A.TIPO AS "
                       "ATIPO,A.MARCA AS AMARCA,A.AUXILIAR1 AS AAUXILIAR,P.CODPOSTAL AS "
                       "PCODPOSTAL,P.PROVINCIA AS PPROVINCIA FROM ITITEMS I INNER JOIN ITCABEZA "
                       "H ON I.FECEMISION=H.FECEMISION AND I.CODMOV=H.CODMOV AND "
                       "I.NROCOMP=H.NROCOMP AND I.LETRA=H.LETRA INNER JOIN ARTICULO A ON "
                       "I.ARTICULO=A.NUMERO INNER JOIN ") +
        (m_ventas ? QStringLiteral("CLIENTES") : QStringLiteral("PROVEEDO")) +
        QStringLiteral(" P ON H.CLIENTE=P.NUMERO WHERE H.FECEMISION>=? AND H.FECEMISION<=? "
                       "AND H.FECANULACION IS NULL AND P.GENERAEST='S' AND "
                       "A.GENERAEST='S' AND ") +
        (m_ventas ? QStringLiteral("H.VENDEDOR IS NOT NULL AND ")
                  : QStringLiteral("(H.VENDEDOR IS NULL OR H.VENDEDOR='') AND ")) +
        RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("I.CODMOV"), codigosDe(f.origen),
                                             f.valores) +
        QStringLiteral(" ORDER BY I.FECEMISION,I.CODMOV,I.NROCOMP,I.LETRA,I.ITEM");
    return f;
}

bool Corrida::recorro(const Fase &f)
{
    // Read forward between the sums' writes, which go to none of the tables it reads: a record
    // is let go once summed, instead of the period's records held from the first sum on.
    Recordset rst;
    rst.EntreEscrituras();
    RutinasBaseDatos::AbroRecordset(rst, f.sentencia, f.valores, 0, 3, *ConexionGestion);
    QDate mostrada;
    for (; !rst.Eof(); rst.MoveNext()) {
        if (cancelada())
            return false;
        // The records come ordered by date: the progress shows each date once.
        const QDate dia = rst.Fields(f.columnaFecha).toDate();
        if (dia != mostrada || !mostrada.isValid()) {
            fecha(fechaVista(dia));
            mostrada = dia;
        }
        registro(f.origen, rst);
        if (m_sumas.size() >= kSumasReunidas && !escriboSumas())
            return false;
    }
    return !rst.Fallo() && escriboSumas();
}

Estadisticas::Componentes Corrida::componentesDe(Origen origen, const Recordset &rst,
                                                 const CodigosComprobante::Codigo &codigo) const
{
    const auto t = [&rst](const char *columna) { return rst.Texto(QLatin1String(columna)); };
    const auto recortado = [&t](const char *columna) { return t(columna).trimmed(); };
    Estadisticas::Componentes c;
    c.tipo = codigo.tipo.leftJustified(2, u' ', true);
    c.provincia = t("PPROVINCIA");
    c.codigoPostal = t("PCODPOSTAL");
    c.provinciaEntrega = t("PPROENT");
    c.codigoPostalEntrega = t("PCPOENT");
    const int largoParte = m_ventas ? m_largoCliente : m_largoProveedor;
    if (origen == Origen::Item) {
        c.parte = t("HCLIENTE").leftJustified(largoParte);
        c.vendedor = t("HVENDEDOR");
        c.condicion = t("HCONDVENTA");
        c.codigo = t("CODMOV");
        c.sucursal = t("NROCOMP").left(4);
        c.articulo = t("ARTICULO").leftJustified(m_largoArticulo);
        c.deposito = t("REGISTRO");
        c.tipoArticulo = recortado("ATIPO");
        c.marca = recortado("AMARCA");
        c.auxiliarArticulo = recortado("AAUXILIAR");
        c.presentacion = t("PRESENTA");
    } else {
        c.parte = t(m_ventas ? "NROREALCLI" : "PROVEEDOR").leftJustified(largoParte);
        c.vendedor = m_ventas ? t("VENDEDOR") : QString();
        c.condicion = t("CONDCOMPRA");
        c.codigo = t("CODIGO");
        c.sucursal = t("NROINTERNO").left(4);
        c.auxiliarComprobante = m_ventas ? recortado("XFILLER") : QString();
    }
    return c;
}

void Corrida::registro(Origen origen, const Recordset &rst)
{
    const QString columnaCodigo =
        origen == Origen::Item ? QStringLiteral("CODMOV") : QStringLiteral("CODIGO");
    const auto codigo = m_codigos.find(rst.Texto(columnaCodigo).trimmed());
    if (codigo == m_codigos.end())
        return;
    const CodigosComprobante::Codigo &c = codigo->second;
    const double signo = c.direccionEstadisticas == QLatin1String("-") ? -1.0 : 1.0;
    const Estadisticas::Columna columna = [&rst](const QString &nombre) {
        bool numero = false;
        const double v = rst.Fields(nombre).toDouble(&numero);
        return numero ? v : 0.0;
    };
    Estadisticas::Valores valores =
        Estadisticas::ValoresDe(origen, columna,
                                {.diferenciaPrecio = c.diferenciaPrecio,
                                 .paisZ = DatosGenerales.PAIS == QLatin1String("Z"),
                                 .decimalesImporte = DatosGenerales.DecimalImporte});
    // This installation counts every record once, whatever its sign.
    if (DatosGenerales.NMOD == QLatin1String("LOSK"))
        valores[Estadisticas::IndiceValor(u'1')] = signo;
    const Estadisticas::Componentes componentes = componentesDe(origen, rst, c);
    const QDate dia =
        rst.Fields(origen == Origen::ComprobanteProveedor ? QStringLiteral("FECCONTAB")
                                                          : QStringLiteral("FECEMISION"))
            .toDate();
    for (const Entrada &e : entradasDe(c.grupoEstadisticas.trimmed())) {
        const std::optional<QString> clave = Estadisticas::ClaveAgrupacion(
            e.par[1], origen, m_ventas, componentes, DatosGenerales.NMOD);
        if (!clave)
            continue;
        std::array<double, 5> suma{};
        for (int n = 0; n < 5; ++n)
            suma[n] = RutinasGenerales::RedondeoDecimales(valores[e.valores[n]] * signo,
                                                          qint16(m_decimales));
        sumo(m_pedido.lado + e.par, Estadisticas::ClavePeriodo(dia, e.par[0]), *clave, suma);
    }
}

// The statistics chosen that the update code feeds, with a definition of their values; read
// again only when the code changes, as the records come ordered by code within a date.
const std::vector<Entrada> &Corrida::entradasDe(const QString &codigoActualizacion)
{
    if (m_conEntradas && codigoActualizacion == m_codigoActualizacion)
        return m_entradas;
    m_conEntradas = true;
    m_codigoActualizacion = codigoActualizacion;
    m_entradas.clear();
    QStringList elegidos;
    for (const QString &elegida : m_pedido.elegidas)
        elegidos << elegida.left(2);
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("FUNCION"),
                                   QStringLiteral("SI181") + codigoActualizacion);
    for (; !rst.Eof() && int(m_entradas.size()) < kEntradasPorCodigo; rst.MoveNext()) {
        const QString par = rst.Texto(QStringLiteral("FUNCION")).leftJustified(3).mid(1, 2);
        if (par.trimmed().isEmpty() || !elegidos.contains(par))
            continue;
        const QString fila = RutinasPemrin::LeoFuncionTablas(
            QStringLiteral("SI301") + m_pedido.lado + par + QStringLiteral("1"));
        if (fila.isEmpty())
            continue;
        const DefinicionesOtros::Estadistica definicion = DefinicionesOtros::LeoEstadistica(
            m_pedido.lado, par.left(1), par.mid(1), {QString(), fila, QString(), QString()});
        Entrada e{par, {}};
        for (int n = 0; n < 5; ++n)
            e.valores[n] = Estadisticas::IndiceValor(definicion.campos[n].codigo.isEmpty()
                                                         ? QChar(u' ')
                                                         : definicion.campos[n].codigo[0]);
        m_entradas.push_back(e);
    }
    return m_entradas;
}

// A record's sums added to those gathered for its row, rounded as the database rounds a sum it
// adds into a row: a row that many records add into is written once for them all. Written once
// for each record, the row would leave on PostgreSQL a version of itself at every write that
// only the run's commit lets go, and each next write of it looks through them all.
void Corrida::sumo(const QString &estadistica, const QString &periodo, const QString &clave,
                   const std::array<double, 5> &valores)
{
    const auto [fila, nueva] = m_sumas.try_emplace({estadistica, periodo, clave}, valores);
    if (nueva)
        return;
    for (int n = 0; n < 5; ++n)
        fila->second[n] =
            RutinasGenerales::RedondeoDecimales(fila->second[n] + valores[n], qint16(m_decimales));
}

// The rows' sums gathered, each added into its row, in key order.
bool Corrida::escriboSumas()
{
    const auto sumas = std::exchange(m_sumas, {});
    for (const auto &[fila, valores] : sumas)
        if (!escribo(std::get<0>(fila), std::get<1>(fila), std::get<2>(fila), valores))
            return false;
    return true;
}

bool Corrida::escribo(const QString &estadistica, const QString &periodo, const QString &clave,
                      const std::array<double, 5> &valores)
{
    clsConexion &cn = *ConexionGestion;
    // The row's key and sums, in the order the insertion takes them, in one list kept for the
    // run and filled in place for every row. An empty key is a text all the same: the key
    // columns take no NULL.
    m_fila.resize(8);
    m_fila[0] = estadistica;
    m_fila[1] = periodo;
    m_fila[2] = clave.isEmpty() ? QStringLiteral("") : clave;
    for (int n = 0; n < 5; ++n)
        m_fila[3 + n] = valores[n];
    static const QString insercion =
        QStringLiteral("INSERT INTO ESTADIST (CODIGO,PERIODO,CLAVE,VALOR1,VALOR2,VALOR3,VALOR4,"
                       "VALOR5) VALUES (?,?,?,?,?,?,?,?)");
    const QString motor = Dialecto::Motor(cn.TipoDeBase);
    if (motor == QLatin1String("POSTGRESQL") || motor == QLatin1String("SQLITE")) {
        // The same statement for every row of the run, written once.
        if (m_upsert.isEmpty()) {
            QStringList asignaciones;
            for (int n = 1; n <= 5; ++n)
                asignaciones << QStringLiteral("VALOR%1=ROUND(ESTADIST.VALOR%1+%2,%3)")
                                    .arg(n)
                                    .arg(QStringLiteral("EXCLUDED.VALOR%1").arg(n))
                                    .arg(m_decimales);
            m_upsert = insercion +
                       QStringLiteral(" ON CONFLICT (CODIGO,PERIODO,CLAVE) DO UPDATE SET ") +
                       asignaciones.join(QLatin1Char(','));
        }
        return RutinasBaseDatos::EjecutoSentencia(m_upsert, m_fila, cn,
                                                  QStringLiteral("Grabando Estadisticas"));
    }
    // Engines without an upsert: the sum where the row is, else the row.
    const QVariantList claveFila = m_fila.mid(0, 3);
    const QVariantList sumas = m_fila.mid(3);
    QStringList sumasSinExcluded;
    for (int n = 1; n <= 5; ++n)
        sumasSinExcluded << QStringLiteral("VALOR%1=ROUND(VALOR%1+?,%2)").arg(n).arg(m_decimales);
    qint32 afectadas = 0;
    return RutinasBaseDatos::EjecutoContando(
               QStringLiteral("UPDATE ESTADIST SET ") + sumasSinExcluded.join(QLatin1Char(',')) +
                   QStringLiteral(" WHERE CODIGO=? AND PERIODO=? AND CLAVE=?"),
               sumas + claveFila, cn, QStringLiteral("Actualización Estadisticas"), afectadas) &&
           (afectadas > 0 || RutinasBaseDatos::EjecutoSentencia(
                                 insercion, m_fila, cn, QStringLiteral("Grabando Estadisticas")));
}

} // namespace

int DecimalesValores()
{
    return std::max({2, int(DatosGenerales.DecimalImporte), int(DatosGenerales.DecimalBultos),
                     int(DatosGenerales.DecimalCantidades)});
}

bool GeneroEstadisticas(const Pedido &pedido, const Avance &avance)
{
    return Corrida(pedido, avance).Ejecuto();
}

} // namespace GeneracionEstadisticas
