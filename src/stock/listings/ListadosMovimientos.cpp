#include "ListadosMovimientos.h"

#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "LineasListado.h"
#include "ListadosArticulos.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesRedondeo.h"

#include <algorithm>
#include <array>
#include <optional>

namespace ListadosMovimientos {

const QStringList &Tipos()
{
    static const QStringList tipos{QStringLiteral("Por Fecha;1"), QStringLiteral("Por Artículo;2"),
                                   QStringLiteral("Por Depósito;3"), QStringLiteral("Por Código;4"),
                                   QStringLiteral("Costo de Salida;5")};
    return tipos;
}

const QStringList &Valorizaciones()
{
    static const QStringList valorizaciones{
        QStringLiteral("Sin Valorizar;0"),       QStringLiteral("P.P.P. Historico;1"),
        QStringLiteral("P.P.P. Actual;2"),       QStringLiteral("Pr.Ult.Cpra. Historico;3"),
        QStringLiteral("Pr.Ult.Cpra. Actual;4"), QStringLiteral("Precio Reposición;5"),
        QStringLiteral("Precio Standard;6")};
    return valorizaciones;
}

bool TipoListado(const QString &tipo)
{
    return tipo == QLatin1String("1") || tipo == QLatin1String("3") || tipo == QLatin1String("4");
}

QString TituloValorizacion(const Pedido &p)
{
    static const char *const kTitulos[] = {"           ", "P.P.P.Hist.", "P.P.P.Actu.",
                                           "P.U.C.Hist.", "P.U.C.Actu.", "Pr.Reposic.",
                                           "Pr.Standard"};
    if (p.valorizacion.size() == 2)
        return p.nombreLista.leftJustified(11, u' ', true);
    const int n = p.valorizacion.toInt();
    return QLatin1String(n >= 0 && n <= 6 ? kTitulos[n] : kTitulos[0]);
}

namespace {

using LineasListado::Celda;
using LineasListado::Cifra;
using LineasListado::Plana;
using LineasListado::Textual;

constexpr int kCeldasMovimientos = 30;

QString ajustado(const QString &texto, int ancho)
{
    return texto.leftJustified(ancho, u' ', true);
}

QString fecha(const QDate &f)
{
    return f.isValid() ? f.toString(QStringLiteral("dd/MM/yyyy")) : QString(10, u' ');
}

// What a level adds up.
struct Suma
{
    double entradas = 0, salidas = 0, debitos = 0, creditos = 0;
};

enum Nivel { kInterior, kExterior, kGeneral };

// The movement code's definition as the query brings it: its description, whether its items
// are credit-type, its stock kind and whether it is a price-difference note.
struct DefinicionCodigo
{
    QString descripcion;
    bool credito = false;
    QChar stock;
    bool diferencia = false;

    static DefinicionCodigo De(const QString &funcion, const QString &es)
    {
        if (funcion.isEmpty())
            return {LineasListado::Inexistente(15), false, es.isEmpty() ? u' ' : es.at(0), false};
        const QString f = funcion.leftJustified(40);
        const QString clase = f.mid(15, 2);
        return {f.left(15),
                !clase.trimmed().isEmpty() && QStringLiteral("NC/CP/DR/").contains(clase + u'/'),
                f.at(21), f.at(38) == u'S'};
    }
};

// The article columns the valuation and the filters read.
struct Articulo
{
    QString descripcion, marca;
    double pppml = 0, pppme = 0, ultml = 0, ultme = 0, std = 0, rep = 0;
};

class Listado final : public CorridaPaginada
{
public:
    Listado(RegistroListado &r, const Pedido &p)
        : CorridaPaginada(r, QStringLiteral("Listado de Movimientos ") + etiquetaTipo(p.tipo),
                          [this](bool primera) { encabezado(primera); }),
          m_p(p), m_largo(LineasListado::LargoNiveles(DatosGenerales.EstructuraArticulos)),
          m_ancho(std::max(m_largo + 1, 10)),
          m_hastaArticulo(ListadosArticulos::HastaCompleto(p.hastaArticulo, m_largo)),
          m_hastaDescripcion(ListadosArticulos::HastaCompleto(p.hastaDescripcion, 20)),
          m_extranjera(p.moneda == QLatin1String("2")),
          m_dImporte(m_extranjera ? 2 : DatosGenerales.DecimalImporte),
          m_dPrecio(m_extranjera ? DatosGenerales.DecimalPreciosME : DatosGenerales.DecimalPrecios),
          m_dCantidad(DatosGenerales.DecimalCantidades),
          m_valorizado(p.valorizacion != QLatin1String("0")), m_depositos(QStringLiteral("SI151"))
    {
        CeldasListado.assign(kCeldasMovimientos + 1, CeldaListado());
    }

    bool imprimo(const std::function<bool()> &cancelo)
    {
        QVariantList valores;
        Recordset rst;
        RutinasBaseDatos::AbroRecordsetGestion(rst, consulta(valores), valores);
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
            if (cancelo() || !movimiento(rst))
                return m_pag.Cierro(m_pag.ultimaHoja());
        // Whether anything stands is asked once the last totals are printed: a run of totals
        // alone is a listing.
        return m_pag.Cierro(!m_listado || totales());
    }

private:
    static QString etiquetaTipo(const QString &tipo)
    {
        for (const QString &t : Tipos())
            if (t.section(u';', 1) == tipo)
                return t.section(u';', 0, 0);
        return {};
    }
    bool porCodigo() const { return m_p.tipo == QLatin1String("4"); }
    bool porDeposito() const { return m_p.tipo == QLatin1String("3"); }
    // By deposit, the deposit before the article.
    bool depositoPrimero() const { return porDeposito() && m_p.orden == QLatin1String("D"); }

    QString consulta(QVariantList &valores) const
    {
        using RutinasBaseDatos::ArmoRangoWhere;
        QString s = QStringLiteral(
            "SELECT FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,REGISTRO,ES,SIGNO,OPERACION,"
            "UNIDADES,BULTOS,PIEZAS,PPPML,PPPME,PUCML,PUCME,DESPACHO,PARTIDA,GRAVT1ML,NOGRAVT1ML,"
            "GRAVT1ME,NOGRAVT1ME,FECANULACION");
        for (int t = 0; t < LineasListado::kTalles; ++t)
            s += QStringLiteral(",CANTALLE%1").arg(t, 2, 10, QLatin1Char('0'));
        // The code's definition comes with every row, not from a read of its own.
        s += QStringLiteral(",(SELECT FUNCION FROM TABLAS WHERE CLAVE=") +
             RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                            QStringLiteral("ITITEMS.CODMOV")) +
             QStringLiteral(") AS FUNSI12 FROM ITITEMS WHERE FECEMISION>=? AND FECEMISION<=? AND ");
        valores << m_p.desde << m_p.hasta;
        s += RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("CODMOV"), m_p.codigos, valores) +
             QStringLiteral(" AND ") +
             RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("REGISTRO"), m_p.depositos,
                                                  valores);
        s += ArmoRangoWhere(QStringLiteral("ARTICULO"), m_p.desdeArticulo.trimmed(),
                            m_hastaArticulo, s, valores);
        if (m_p.usuario != QLatin1String("Todos")) {
            s += QStringLiteral(" AND USUARIO=?");
            valores << m_p.usuario;
        }
        if (porCodigo())
            return s + QStringLiteral(" ORDER BY CODMOV,FECEMISION,NROCOMP,LETRA,ITEM");
        if (porDeposito())
            return s +
                   (depositoPrimero() ? QStringLiteral(" ORDER BY REGISTRO,ARTICULO")
                                      : QStringLiteral(" ORDER BY ARTICULO,REGISTRO")) +
                   QStringLiteral(",FECEMISION,CODMOV,NROCOMP,LETRA,ITEM");
        return s + QStringLiteral(" ORDER BY FECEMISION,CODMOV,NROCOMP,LETRA,ITEM");
    }

    void encabezado(bool primera)
    {
        if (primera) {
            const std::pair<const char *, QString> lineas[] = {
                {"Periodo: ", fecha(m_p.desde) + QStringLiteral(" - ") + fecha(m_p.hasta)},
                {"Desde-Hasta Articulo   : ",
                 m_p.desdeArticulo.trimmed() + QStringLiteral(" - ") + m_hastaArticulo},
                {"Desde-Hasta Descripcion: ",
                 m_p.desdeDescripcion.trimmed() + QStringLiteral(" - ") + m_hastaDescripcion},
                {"Depositos: ", m_p.leyendaDepositos},
                {"Codigos de Movimiento: ", m_p.leyendaCodigos},
                {"Moneda: ", m_p.etiquetaMoneda},
                {"Usuario: ", m_p.usuario}};
            for (const auto &[rotulo, valor] : lineas)
                if (!valor.trimmed().isEmpty())
                    m_pag.linea(QLatin1String(rotulo) + valor);
        }
        m_pag.linea(m_pag.raya());
        const QString valorizacion = TituloValorizacion(m_p);
        if (std::exchange(m_titulos, false)) {
            const char *const titulos[] = {"Fecha",       "Articulo", "Descripcion", "CM",
                                           "Descripcion", "Numero",   "DP",          "Descripcion",
                                           "Despacho",    "Partida",  "Entradas",    "Salidas",
                                           "DEBITOS",     "CREDITOS"};
            for (int i = 0; i < int(std::size(titulos)); ++i)
                Celda(i + 1, Textual(QLatin1String(titulos[i])));
            // By deposit the article leads, the date after it.
            if (porDeposito()) {
                Celda(1, Textual(QStringLiteral("Articulo")));
                Celda(2, Textual(QStringLiteral("Descripcion")));
                Celda(3, Textual(QStringLiteral("Fecha")));
            }
            Celda(15, Textual(valorizacion));
            Celda(16, Textual(QStringLiteral("Pr.Unitario")));
        }
        if (porDeposito())
            m_pag.linea(QStringLiteral("  Fecha    CM Descripcion    Numero DP     Entradas      "
                                       "Salidas   D E B I T O S   C R E D I T O S     ") +
                        valorizacion + QStringLiteral("     Pr.Unitario"));
        else
            m_pag.linea(QStringLiteral("Articulo").leftJustified(m_ancho) +
                        QStringLiteral("Descripcion").leftJustified(41 - m_ancho) +
                        QStringLiteral("CM Numero DP    Entradas     Salidas        DEBITOS       "
                                       "CREDITOS ") +
                        valorizacion + QStringLiteral(" Pr.Unitario"));
        LineasListado::VacioCeldas();
        m_pag.linea(m_pag.raya());
    }

    // A line printed with the cells set for it, which it then clears.
    bool linea(const QString &texto)
    {
        const bool bien = m_pag.lugar() && m_pag.linea(texto);
        LineasListado::VacioCeldas();
        return bien;
    }

    double importe(double v) const { return RutinasGenerales::RedondeoDecimales(v, m_dImporte); }
    double cantidad(double v) const { return RutinasGenerales::RedondeoDecimales(v, m_dCantidad); }

    // The article of the movement, read for every movement.
    Articulo articulo(const QString &numero) const
    {
        Articulo a;
        Recordset rst;
        if (RutinasBaseDatos::AbroRecordsetGestion(
                rst,
                QStringLiteral("SELECT NUMERO,MARCA,DESCRIP,PPPML,PPPME,PRULTCPAML,PRULTCPAME,"
                               "INVENTARIO,EQUIVALENC,PRECIOSTD,PRECIOREP,CODTALLE FROM ARTICULO "
                               "WHERE NUMERO=?"),
                {numero}) &&
            !rst.Eof()) {
            const auto n = [&rst](const char *c) {
                return rst.Fields(QLatin1String(c)).toDouble();
            };
            a.descripcion = rst.Texto(QStringLiteral("DESCRIP")).trimmed();
            a.marca = rst.Texto(QStringLiteral("MARCA")).trimmed();
            a.pppml = n("PPPML");
            a.pppme = n("PPPME");
            a.ultml = n("PRULTCPAML");
            a.ultme = n("PRULTCPAME");
            a.std = n("PRECIOSTD");
            a.rep = n("PRECIOREP");
            return a;
        }
        a.descripcion = QStringLiteral("**** ARTICULO INEXISTENTE ****");
        // A missing article passes the brand filter.
        a.marca = m_p.desdeMarca.trimmed();
        return a;
    }

    // Whether the text lies within the range; an empty bound does not limit it.
    static bool dentro(const QString &texto, const QString &desde, const QString &hasta)
    {
        const QString d = desde.trimmed(), h = hasta.trimmed();
        return (d.isEmpty() || texto.compare(d, Qt::CaseInsensitive) >= 0) &&
               (h.isEmpty() || texto.compare(h, Qt::CaseInsensitive) <= 0);
    }

    double precioLista(const QString &numero) const
    {
        Recordset rst;
        if (RutinasBaseDatos::AbroRecordsetGestion(
                rst,
                QStringLiteral("SELECT PRECIO FROM LISTAS WHERE ARTICULO=? AND CLIENTE='0' AND "
                               "LISTA=?"),
                {numero, m_p.valorizacion}) &&
            !rst.Eof())
            return rst.Fields(QStringLiteral("PRECIO")).toDouble();
        return 0;
    }

    // The valuation price of the movement.
    double valuacion(const Recordset &rst, const Articulo &a, const QString &numero) const
    {
        const auto n = [&rst](const char *c) { return rst.Fields(QLatin1String(c)).toDouble(); };
        const QString &v = m_p.valorizacion;
        if (v.size() == 2)
            return precioLista(numero);
        switch (v.isEmpty() ? u'0' : v.at(0).unicode()) {
        case u'1':
            return m_extranjera ? n("PPPME") : n("PPPML");
        case u'2':
            return m_extranjera ? a.pppme : a.pppml;
        case u'3':
            return m_extranjera ? n("PUCME") : n("PUCML");
        case u'4':
            return m_extranjera ? a.ultme : a.ultml;
        case u'5':
            return a.rep;
        case u'6':
            return a.std;
        default:
            return 0;
        }
    }

    bool movimiento(const Recordset &rst)
    {
        const auto texto = [&rst](const char *c) { return rst.Texto(QLatin1String(c)); };
        const auto n = [&rst](const char *c) { return rst.Fields(QLatin1String(c)).toDouble(); };
        const QString nroComp = texto("NROCOMP");
        if (!m_p.sucursal.isEmpty() && nroComp.left(4) != m_p.sucursal)
            return true;
        const QString numero = texto("ARTICULO").left(m_largo).trimmed();
        const Articulo art = articulo(numero);
        if (!dentro(art.descripcion.left(20), m_p.desdeDescripcion, m_hastaDescripcion) ||
            !dentro(art.marca, m_p.desdeMarca, m_p.hastaMarca))
            return true;

        const QString cm = texto("CODMOV").trimmed();
        const QString es = texto("ES").trimmed();
        const DefinicionCodigo def = DefinicionCodigo::De(texto("FUNSI12"), es);
        const QDate emision = rst.Fields(QStringLiteral("FECEMISION")).toDate();
        const QString deposito = texto("REGISTRO").leftJustified(2, u' ', true);
        const QString articuloClave = numero.leftJustified(m_largo);
        // The outer group's key, then the inner one's.
        QString exterior, clave;
        if (porCodigo()) {
            exterior = cm;
            clave = cm + fecha(emision);
        } else if (porDeposito()) {
            exterior = depositoPrimero() ? deposito : articuloClave;
            clave = depositoPrimero() ? deposito + articuloClave : articuloClave + deposito;
        } else {
            clave = fecha(emision);
        }

        const bool nuevo = !m_listado || clave != m_clave;
        if (m_listado && clave != m_clave) {
            if (!cierro(kInterior))
                return false;
            if (exterior != m_exterior && !cierro(kExterior))
                return false;
        }
        m_listado = true;
        m_clave = clave;
        m_exterior = exterior;
        m_codigo = cm;
        m_descripcionCodigo = def.descripcion;
        m_fecha = emision;
        m_articulo = numero;
        m_descripcion = art.descripcion;
        m_deposito = deposito;
        if (nuevo && porDeposito()) {
            // Each article in each deposit from its stock the day before the period.
            m_stockAnterior =
                RutinasDorsel::SumoStockAFecha(numero, {}, {}, deposito, m_p.desde.addDays(-1))
                    .unidades;
            if (m_p.nivel == 1 &&
                (!linea(numero + QStringLiteral(" - ") + art.descripcion) || !linea({})))
                return false;
        }

        const double q = n("UNIDADES");
        const bool entra = es == QLatin1String("E");
        const double e = entra ? q : 0, s = entra ? 0 : q;
        const bool anulado = !rst.Fields(QStringLiteral("FECANULACION")).isNull() &&
                             rst.Fields(QStringLiteral("FECANULACION")).toDate().isValid();
        const bool sinStock = texto("OPERACION").trimmed() == QLatin1String("FR") ||
                              rst.Fields(QStringLiteral("SIGNO")).toInt() == 0;
        double propio = 0;
        if (q != 0)
            propio =
                (m_extranjera ? n("GRAVT1ME") + n("NOGRAVT1ME") : n("GRAVT1ML") + n("NOGRAVT1ML")) /
                q;
        if (!m_valorizado)
            propio = 0;
        const double v = def.diferencia || !m_valorizado ? 0 : valuacion(rst, art, numero);
        if ((m_p.revalorizo && !def.diferencia) || def.stock == u'T')
            propio = v;
        const bool noCuenta = anulado || def.diferencia || (!porCodigo() && sinStock);
        double debito = def.credito ? e * v : e * propio;
        double credito = def.credito ? s * propio : s * v;
        if (def.diferencia) {
            debito = def.credito ? 0 : q * propio;
            credito = def.credito ? q * propio : 0;
        }
        debito = importe(debito);
        credito = importe(credito);
        if (anulado || sinStock)
            debito = credito = 0;
        // Outside the listing by code a movement that moves no stock adds no quantity.
        const bool sumaCantidades = !noCuenta || porCodigo();
        for (Suma &suma : m_sumas) {
            if (sumaCantidades) {
                suma.entradas = cantidad(suma.entradas + e);
                suma.salidas = cantidad(suma.salidas + s);
            }
            suma.debitos = importe(suma.debitos + debito);
            suma.creditos = importe(suma.creditos + credito);
        }
        if (m_p.nivel != 1)
            return true;

        const QString marca = noCuenta ? QStringLiteral("*") : QStringLiteral(" ");
        const CeldaListado celdas[] = {Textual(fecha(emision)),
                                       Textual(numero),
                                       Textual(art.descripcion),
                                       Textual(cm),
                                       Textual(def.descripcion.trimmed()),
                                       Textual(marca.trimmed() + nroComp.trimmed()),
                                       Textual(deposito.trimmed()),
                                       Textual(m_depositos.Nombre(deposito, 15, {}).trimmed()),
                                       Textual(texto("DESPACHO").trimmed()),
                                       Textual(texto("PARTIDA").trimmed()),
                                       Plana(e),
                                       Plana(s),
                                       Plana(debito),
                                       Plana(credito),
                                       Plana(v),
                                       Plana(propio)};
        for (int i = 0; i < int(std::size(celdas)); ++i)
            Celda(i + 1, celdas[i]);
        if (porDeposito()) {
            // The article leads, the date after it.
            Celda(1, celdas[1]);
            Celda(2, celdas[2]);
            Celda(3, celdas[0]);
            return linea(fecha(emision) + u' ' + cm.leftJustified(2, u' ', true) + u' ' +
                         ajustado(def.descripcion, 14) + marca + nroComp.trimmed().right(6) + u' ' +
                         deposito + Cifra(m_dCantidad, e, 13) + Cifra(m_dCantidad, s, 13) +
                         Cifra(m_dImporte, debito, 16) + QStringLiteral("  ") +
                         Cifra(m_dImporte, credito, 16) + Cifra(m_dPrecio, v, 16) +
                         Cifra(m_dPrecio, propio, 16));
        }
        return linea(ajustado(numero, m_ancho) + ajustado(art.descripcion, 40 - m_ancho) + u' ' +
                     cm.leftJustified(2, u' ', true) + marca + nroComp.trimmed().right(6) + u' ' +
                     deposito + Cifra(m_dCantidad, e, 12) + Cifra(m_dCantidad, s, 12) +
                     Cifra(m_dImporte, debito, 15) + Cifra(m_dImporte, credito, 15) +
                     Cifra(m_dPrecio, v, 12) + Cifra(m_dPrecio, propio, 12));
    }

    // The group of the level ends: its total when the level of information shows it.
    bool cierro(Nivel nivel)
    {
        const Suma suma = m_sumas[nivel];
        m_sumas[nivel] = {};
        if (nivel == kInterior && m_p.nivel < 3) {
            if (m_p.nivel == 1 && !linea(m_pag.raya()))
                return false;
            if (!porDeposito())
                return total(QStringLiteral(" TOTAL FECHA ") + fecha(m_fecha) + QString(26, u' '),
                             suma);
            if (depositoPrimero())
                return total(totalArticulo(), suma, celdaArticulo());
            // Article by article, each deposit's total and its stock before and after.
            return total(totalDeposito(), suma) &&
                   linea(QStringLiteral(" SALDO ANTERIOR y ACTUAL") + QString(11, u' ') +
                         Cifra(m_dCantidad, m_stockAnterior, 16) +
                         Cifra(m_dCantidad,
                               cantidad(m_stockAnterior + suma.entradas - suma.salidas), 13)) &&
                   linea(m_pag.raya());
        }
        if (nivel == kExterior && m_p.nivel < 4) {
            if (porDeposito())
                return depositoPrimero() ? total(totalDeposito(), suma)
                                         : total(totalArticulo(), suma, celdaArticulo());
            return total(QStringLiteral(" TOTAL CODIGO ") + m_codigo.leftJustified(2) + u' ' +
                             ajustado(m_descripcionCodigo, 15) + QString(17, u' '),
                         suma);
        }
        return true;
    }
    QString totalArticulo() const
    {
        return ajustado(QStringLiteral(" TOTAL ") + m_descripcion, 35);
    }
    // An article's total names its article in its cell.
    QString celdaArticulo() const
    {
        return QStringLiteral("TOTAL ") + m_articulo + QStringLiteral(" - ") + m_descripcion;
    }
    QString totalDeposito()
    {
        return QStringLiteral(" TOTAL DEPOSITO ") + m_deposito + u' ' +
               ajustado(m_depositos.Nombre(m_deposito, 15, {}), 15) + u' ';
    }

    bool total(const QString &rotulo, const Suma &s, const QString &celda = {})
    {
        if (m_registro.ExportarTotales != 0) {
            Celda(1, Textual(celda.isEmpty() ? rotulo.trimmed() : celda));
            Celda(11, Plana(s.entradas));
            Celda(12, Plana(s.salidas));
            Celda(13, Plana(s.debitos));
            Celda(14, Plana(s.creditos));
        }
        // By deposit the figures stand under the wider columns of its lines.
        QString cifras = Cifra(m_dCantidad, s.entradas, 16);
        if (porDeposito())
            cifras += Cifra(m_dCantidad, s.salidas, 13) + Cifra(m_dImporte, s.debitos, 16) +
                      QStringLiteral("  ") + Cifra(m_dImporte, s.creditos, 16);
        else
            cifras += Cifra(m_dCantidad, s.salidas, 12) + Cifra(m_dImporte, s.debitos, 15) +
                      Cifra(m_dImporte, s.creditos, 15);
        return linea(rotulo + cifras) && linea(m_pag.raya());
    }

    bool totales()
    {
        if (!cierro(kInterior) || ((porCodigo() || porDeposito()) && !cierro(kExterior)))
            return false;
        return total(QStringLiteral(" TOTAL GENERAL") + QString(porDeposito() ? 21 : 35, u' '),
                     m_sumas[kGeneral]);
    }

    const Pedido &m_p;
    const int m_largo;
    const int m_ancho;
    const QString m_hastaArticulo, m_hastaDescripcion;
    const bool m_extranjera;
    const qint16 m_dImporte, m_dPrecio, m_dCantidad;
    const bool m_valorizado;
    LineasListado::NombreTablas m_depositos;
    std::array<Suma, 3> m_sumas{};
    QString m_clave, m_exterior, m_codigo, m_descripcionCodigo;
    QString m_articulo, m_descripcion, m_deposito;
    double m_stockAnterior = 0;
    QDate m_fecha;
    bool m_titulos = true;
};

} // namespace

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    Listado listado(r, p);
    return listado.imprimo(cancelo);
}

} // namespace ListadosMovimientos
