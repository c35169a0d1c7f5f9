#pragma once

#include "RutinasGeneralesRedondeo.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

// The recalculation of the weighted-average cost of a range of stock-managed articles over
// their goods-voucher items, apart from its window. Everything a run writes belongs to one real
// transaction: it commits as a whole or is rolled back as a whole. Each article's row is locked
// before its items are replayed, so a voucher posted meanwhile waits for the run instead of
// having its average overwritten with one computed without it.
//
// The plain run replays each item in date order from the article's cost closing; the run with
// product explosion (installation "ZORN") gives raw materials one average per month and values
// finished products at the cost of their bill of materials in the month of each movement.
class RecalculoPPP final
{
public:
    enum class Variante { Simple, Explosion };

    // What the window shows while the run goes on: the article, its description, the step and
    // the movement in hand. Heard often: the window lets its pending events run there.
    struct Avance
    {
        QString articulo;
        QString descripcion;
        QString paso;
        QString movimiento;
    };
    struct Avisos
    {
        std::function<void(const Avance &)> progreso;
        // Whether the user asked for the run to stop; asked before each article, so that a
        // request raised while an article is replayed is confirmed before the next one.
        std::function<bool()> cancelacionPedida;
        // The user's confirmation of that request: true stops the run; false lets it go on
        // (the window clears its request).
        std::function<bool()> confirmoCancelacion;
    };

    // One raw material of a product's cost: its code, the quantity of it per unit of product,
    // and its average cost at the end of a month in both currencies.
    struct Componente
    {
        QString codigo;
        double cantidad = 0;
        double costoML = 0;
        double costoME = 0;
    };
    using Composicion = std::vector<Componente>;

    explicit RecalculoPPP(Variante variante, Avisos avisos = {});

    static QString Titulo();
    // The until-date proposed when the window opens: today, or the last day of the previous
    // month for the run with explosion.
    static QDate FechaPropuesta(Variante variante, const QDate &hoy);
    // The run with explosion closes whole months only.
    static bool EsFinDeMes(const QDate &fecha);

    // The whole run: true when it was committed ("Proceso Terminado"), false when it was
    // interrupted and rolled back. The final message is Mensaje().
    bool Procesar(const QString &desde, const QString &hasta, const QDate &hastaFecha);
    QString Mensaje() const { return m_mensaje; }

    // The raw materials of the product and their quantity per unit, in code order; nothing
    // (with the message shown) when the explosion overflows its tables. A product without raw
    // materials gives an empty composition.
    std::optional<Composicion> ExplosionPT(const QString &producto);
    // Each raw material's average written on its latest item before the month after the given
    // one ("yyyymm"); 0 when it has none.
    void CargoPPP(Composicion &composicion, const QString &mes);
    // The unit cost of the quantity in both currencies.
    static void CalculoCosto(const Composicion &composicion, double cantidad, double &costoML,
                             double &costoME, const RutinasGenerales::DecimalesEmpresa &decimales);

    // The composition rows found with no units (product and component), which count nothing.
    const QStringList &FilasSinUnidades() const { return m_sinUnidades; }

private:
    struct Item;
    struct Corrida;

    bool recalculoSimple(Corrida &c);
    bool recalculoMateriaPrima(Corrida &c);
    bool recalculoProducto(Corrida &c);
    bool cierroMesMateriaPrima(Corrida &c);
    bool cierroMesProducto(const Corrida &c, const std::vector<Item> &items, std::size_t desde,
                           std::size_t hasta);
    bool procesoArticulos(const QString &filtro, const QString &desde, const QString &hasta,
                          bool productos);
    std::vector<Item> leoItems(const QString &articulo, bool producto) const;
    static QString movimiento(const Item &i);
    void costoLinea(const Item &i, double &ml, double &me) const;
    double stockAlCierre(const Corrida &c) const;
    void flagsMovimiento(const QString &codmov);
    bool escriboPromedio(const Corrida &c, const Item &i);
    bool reescriboProducto(const Corrida &c, const Item &i, double precioML, double precioME);
    bool escriboArticulo(const Corrida &c, const QDate &cierre);
    void avance(const QString &paso, const QString &movimiento = {});
    void avance(const QString &paso, const Item &i);

    Variante m_variante;
    Avisos m_avisos;
    RutinasGenerales::DecimalesEmpresa m_decimales;
    QDate m_hastaFecha;
    QDate m_corridaDesde; // the closing of the article in hand
    bool m_fallo = false;
    bool m_cancelado = false;
    QString m_mensaje;
    QStringList m_sinUnidades;
    // The last movement code looked up and its settings, kept across articles.
    std::optional<QString> m_ultimoMovimiento;
    QString m_movimientoStock;
    bool m_actualizaPPP = false;
    Avance m_avance;
};
