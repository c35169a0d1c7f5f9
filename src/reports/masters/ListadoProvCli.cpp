#include "ListadoProvCli.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCredito.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <array>
#include <optional>

namespace ListadoProvCli {

namespace {

using RutinasPemrin::CompletoEspacios;

constexpr int kMargen = 6;
const QString kFormato = QStringLiteral("SI00106");
// The stored format's place in its row of the general data.
constexpr int kPosicionFormato = 28;

bool Pais(std::initializer_list<const char *> paises)
{
    for (const char *p : paises)
        if (DatosGenerales.PAIS == QLatin1String(p))
            return true;
    return false;
}
// The countries whose localities are departments and whose tax identifier has its own caption.
bool Departamentos()
{
    return Pais({"P", "R", "B", "U"});
}
QString Fecha(const QDate &d)
{
    return CompletoEspacios(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(), 10);
}
CeldaListado Texto(const QString &t)
{
    return QStringLiteral("$") + t;
}
CeldaListado Cifra(double v, int decimales)
{
    return QStringLiteral("#") + QString::number(v, 'f', decimales);
}

// One party as both outputs read it.
struct Parte
{
    QString numero, nombre, direccion, localidad, postal, provincia, impuesto, cuit, ingresos,
        telefonos, codFact, condicion, transporte, imputacML, imputacME, agrupa, constancia, retIva,
        retGan, vendedor, moneda, lista, copiasFact, copiasRem, apeyNom;
    QDate ultima, credito, inhabilitado;
    double descuento = 0, importeCredito = 0, saldo = 0;
    std::array<QString, 4> auxiliares{};
};

class Corrida
{
public:
    Corrida(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
        : m_r(r), m_p(p), m_cancelo(cancelo), m_clientes(p.modo != QLatin1String("P")),
          m_auxiliares(
              LeoDefinicionesAuxiliares(m_clientes ? QStringLiteral("C") : QStringLiteral("P"))),
          m_pag(r, Titulo(), [this](bool) { Cabeza(); })
    {
        RutinasSarvel::LeoEstructuraNiveles(m_clientes ? DatosGenerales.EstructuraClientes
                                                       : DatosGenerales.EstructuraProveedores);
        m_largo = LongitudNiveles;
        CeldasListado.assign(m_clientes ? 36 : 31, CeldaListado());
        m_subtitulos = LadoListado::Subtitulos(p.rangos);
        if (m_clientes)
            m_subtitulos << LadoListado::SubtituloVendedor(p.rangos);
        if (p.etiquetas) {
            // Labels print wholly in the normal font.
            m_r.FuenteComprimida = m_r.FuenteNormal;
            m_r.TamanoComprimida = m_r.TamanoNormal;
            m_pag.carta({});
        }
    }

    bool Corro()
    {
        Recordset rst;
        QVariantList valores;
        RutinasBaseDatos::AbroRecordset(rst, Sentencia(valores), valores, 0, 0, *ConexionGestion);
        bool sigo = true;
        for (; sigo && rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            if (m_cancelo()) {
                m_cancelado = true;
                break;
            }
            const Parte parte = Leo(rst);
            if (!Pasa(parte))
                continue;
            sigo = m_p.etiquetas ? Etiqueta(parte) : Maestro(parte);
        }
        if (sigo && !m_cancelado && m_p.etiquetas && !m_pendientes.empty())
            sigo = Par();
        return m_pag.Cierro(!m_cancelado && (sigo || m_pag.ultimaHoja()));
    }

private:
    RegistroListado &m_r;
    const Pedido &m_p;
    const std::function<bool()> &m_cancelo;
    const bool m_clientes;
    const std::vector<Auxiliar> m_auxiliares;
    PaginasListado m_pag;
    int m_largo = 0;
    QStringList m_subtitulos;
    bool m_celdasTitulo = true;
    bool m_cancelado = false;
    std::optional<QString> m_vendedor;
    std::vector<std::array<QString, 5>> m_pendientes;

    QString Titulo() const
    {
        const QString titulo = m_clientes ? QStringLiteral("Listado de Clientes ordenado por ")
                                          : QStringLiteral("Listado de Proveedores ordenado por ");
        return titulo + RutinasImpresion::QuitoAcentos(m_p.ordenTitulo);
    }

    QString Sentencia(QVariantList &valores) const
    {
        const QString tabla = m_clientes ? QStringLiteral("CLIENTES") : QStringLiteral("PROVEEDO");
        QString sql = m_clientes
                          ? QStringLiteral("SELECT CLIENTES.*,VENDEDOR.APEYNOM FROM CLIENTES LEFT "
                                           "JOIN VENDEDOR ON CLIENTES.VENDEDOR=VENDEDOR.NUMERO")
                          : QStringLiteral("SELECT * FROM PROVEEDO");
        QString where = LadoListado::CondicionRangos(
            tabla, m_p.rangos, m_largo, m_clientes ? QStringLiteral("VENDEDOR") : QString(),
            valores);
        if (m_clientes && m_p.estado != QLatin1String("A"))
            where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
                     (m_p.estado == QLatin1String("H")
                          ? QStringLiteral("CLIENTES.FECINHAB IS NULL")
                          : QStringLiteral("CLIENTES.FECINHAB IS NOT NULL"));
        const QString t = tabla + QLatin1Char('.');
        QString orden;
        if (m_p.orden == QLatin1String("R"))
            orden = t + QStringLiteral("RAZONSOC,");
        else if (m_p.orden == QLatin1String("A"))
            orden = t + QStringLiteral("AGRUPA,");
        else if (m_clientes && m_p.orden == QLatin1String("V"))
            orden = t + QStringLiteral("VENDEDOR,");
        return sql + where + QStringLiteral(" ORDER BY ") + orden + t + QStringLiteral("NUMERO");
    }

    Parte Leo(const Recordset &rst) const
    {
        const auto t = [&rst](const char *c, int ancho = 0) {
            const QString v = rst.Texto(QLatin1String(c));
            return ancho > 0 ? CompletoEspacios(v.trimmed(), ancho) : v.trimmed();
        };
        const auto fecha = [&rst](const char *c) { return rst.Fields(QLatin1String(c)).toDate(); };
        const auto numero = [&rst](const char *c) {
            return rst.Fields(QLatin1String(c)).toDouble();
        };
        Parte p;
        p.numero = t("NUMERO", 7);
        // Name, address and locality whole: the labels take them so; the master's columns cut
        // them.
        p.nombre = t("RAZONSOC");
        p.direccion = t("DIRECCION");
        p.localidad = t("LOCALIDAD");
        p.postal = t("CODPOSTAL", 8);
        p.provincia = t("PROVINCIA", 2);
        p.impuesto = t("IMPUESTO", 2);
        p.cuit = t("CUIT", 15);
        p.ingresos = t("IGRBRT", 15);
        p.telefonos = t("TELEFONOS", 20);
        p.descuento = numero("DESCUENTO");
        p.codFact = t("CODFACT", 2);
        p.condicion = m_clientes ? t("CONDVTA", 2) : t("CONDCPA", 2);
        p.transporte = t("TRANSPORTE", 3);
        p.ultima = fecha("FECULTVTA");
        p.imputacML = t("IMPUTACML", 12);
        p.imputacME = t("IMPUTACME", 12);
        p.agrupa = t("AGRUPA", 7);
        p.constancia = t("CONSTANCIA");
        for (int n = 0; n < 4; ++n)
            p.auxiliares[std::size_t(n)] =
                rst.Texto(QStringLiteral("AUXILIAR%1").arg(n + 1)).trimmed();
        if (m_clientes) {
            p.credito = fecha("FECCREDITO");
            p.inhabilitado = fecha("FECINHAB");
            p.importeCredito = numero("IMPCREDITO");
            p.vendedor = t("VENDEDOR");
            p.moneda = t("MONEMISION");
            p.lista = t("LISTAPREC");
            p.copiasFact = t("COPIASFACT");
            p.copiasRem = t("COPIASREM");
            p.apeyNom = t("APEYNOM");
            if (!m_p.etiquetas && m_p.lineas > 1) {
                double me = 0;
                RutinasDorsel::CalculoSaldoCliente(p.numero.trimmed(), p.saldo, me);
            }
        } else {
            p.retIva = t("RETIVA");
            p.retGan = t("RETGAN");
        }
        return p;
    }

    // The certificate, the last sale or purchase and, for customers' labels, the service
    // contract invoiced on the day asked.
    bool Pasa(const Parte &parte) const
    {
        if (!m_p.constancia.trimmed().isEmpty()) {
            const QString propia =
                m_clientes
                    ? (parte.constancia.isEmpty() ? QStringLiteral(" ") : parte.constancia.right(1))
                    : parte.constancia;
            if (!m_p.constancia.contains(propia))
                return false;
        }
        if (m_p.desde.isValid()) {
            if (!parte.ultima.isValid() || parte.ultima < m_p.desde || parte.ultima > m_p.hasta)
                return false;
        } else if (parte.ultima.isValid() && parte.ultima > m_p.hasta) {
            return false;
        }
        if (m_clientes && m_p.etiquetas && m_p.servicios) {
            Recordset rst;
            RutinasBaseDatos::AbroRecordset(
                rst,
                QStringLiteral("SELECT CLIENTE FROM SERVICIO WHERE CLIENTE=? AND FECULTFACT=?"),
                {parte.numero.trimmed(), m_p.facturacion}, 0, 0, *ConexionGestion);
            if (!rst.Abierto() || rst.Eof())
                return false;
        }
        return true;
    }

    // The master listing's heading under the page's title: the ranges on the first page, then
    // the column heading between rules (its cells with its first line, once).
    void Cabeza()
    {
        // The labels' pages carry the output's own page start alone.
        if (m_p.etiquetas)
            return;
        const QString raya(131, QLatin1Char('-'));
        for (const QString &s : std::exchange(m_subtitulos, {}))
            if (!m_pag.linea(s))
                return;
        if (!m_pag.linea(raya))
            return;
        const std::array<QString, 3> lineas = Encabezados();
        if (std::exchange(m_celdasTitulo, false))
            CeldasTitulo();
        for (int n = 0; n < std::min(m_p.lineas, 3); ++n)
            if (!m_pag.linea(lineas[std::size_t(n)]))
                return;
        m_pag.linea(raya);
    }
    std::array<QString, 3> Encabezados() const
    {
        const QString id = CompletoEspacios(EtiquetaIdTributaria, 10);
        std::array<QString, 3> l;
        if (m_clientes) {
            l[0] = Departamentos()
                       ? QStringLiteral("Numero  Razon Social                   Direccion          "
                                        "            Departamento   C.P.     Pr CI ") +
                             id + QStringLiteral("      Uso Particular")
                       : QStringLiteral("Numero  Razon Social                   Direccion          "
                                        "            Localidad      C.P.     Pr CI Nro C.U.I.T.  "
                                        "  Ingresos Brutos");
            l[1] = Departamentos()
                       ? QStringLiteral("        Fec.Cre.     Imp. Credito Telefonos          Ven "
                                        "CF M CV L   Bonif CT  F/R   Fec.U.C.   Fec.Inh. Imp. "
                                        "M.L.     Imp. M.E.")
                       : QStringLiteral("        Fec.Cre.     Imp. Credito Telefonos          Ven "
                                        "CF M CV L   Bonif CT  F/R   Fec.U.C.   Fec.Inh. Imp. "
                                        "M.L.       Imp. M.E.");
        } else {
            l[0] = QStringLiteral("Numero  Razon Social                   Direccion                "
                                  "      ") +
                   (Departamentos() ? QStringLiteral("Departamento")
                                    : QStringLiteral("Localidad   ")) +
                   QStringLiteral("      C.P.     Pr  Agrup.    Telefonos           ");
            l[1] = Departamentos()
                       ? QStringLiteral("        CI ") + id +
                             QStringLiteral("     Uso Particular  CF Vta Bonif CT  Ult.Compra "
                                            "Imputacion M.L. Imputacion M.E. Const. R.IVA R.Gan "
                                            "R.Ing.Br.")
                       : QStringLiteral("        CI Nro. C.U.I.T.   Ingresos Brutos CF Vta Bonif "
                                        "CT  Ult.Compra Imputacion M.L. Imputacion M.E. Const. "
                                        "R.IVA R.Gan");
        }
        l[2] = QString(8, QLatin1Char(' '));
        for (const Auxiliar &a : m_auxiliares) {
            const int w = Ancho(a) + 1;
            l[2] += a.tipo == u'A' || a.tipo == u'F' ? a.nombre.leftJustified(w, u' ', true)
                                                     : a.nombre.rightJustified(w, u' ', true);
        }
        return l;
    }
    static int Ancho(const Auxiliar &a) { return a.largo <= 15 ? 16 : std::min(a.largo, 20); }
    void CeldasTitulo() const
    {
        const QString id = EtiquetaIdTributaria.trimmed();
        const QString localidad =
            Departamentos() ? QStringLiteral("Departamento") : QStringLiteral("Localidad");
        QStringList t;
        if (m_clientes) {
            t = {"Numero", "Razon Social", "Direccion", localidad, "C.P.", "Pr", "CI"};
            t << (Departamentos() ? QStringList{id, QStringLiteral("Uso Particular")}
                                  : QStringList{QStringLiteral("Nro. C.U.I.T."),
                                                QStringLiteral("Ingresos Brutos")});
            if (m_p.lineas > 1)
                t << QStringList{"Fecha Credito",
                                 "Importe Credito",
                                 "Saldo Moneda Local",
                                 "Telefonos",
                                 "Vendedor",
                                 "Apellido y Nombre",
                                 "CF",
                                 "Moneda",
                                 "CV",
                                 "Lista",
                                 "Bonificacion",
                                 "CT",
                                 "Copias FC",
                                 "Copias RE",
                                 "Fecha Ultima Compra",
                                 "Fecha Inhabilitacion",
                                 "Imputacion M.L.",
                                 "Imputacion M.E."};
        } else {
            t = {"Numero", "Razon Social", "Direccion",    localidad,
                 "C.P.",   "Pr",           "Agrupamiento", "Telefonos"};
            if (m_p.lineas > 1) {
                t << QStringLiteral("CI");
                t << (Departamentos() ? QStringList{id, QStringLiteral("Uso Particular")}
                                      : QStringList{QStringLiteral("Nro. C.U.I.T."),
                                                    QStringLiteral("Ingresos Brutos")});
                t << QStringList{"CF",
                                 "Vta",
                                 "Bonificacion",
                                 "CT",
                                 "Ultima Compra",
                                 "Imputacion M.L.",
                                 "Imputacion M.E.",
                                 "Constancia",
                                 "Ret.IVA",
                                 "Ret.Gan"};
                if (Departamentos())
                    t << QStringLiteral("Ret.Ing.Brutos");
            }
        }
        for (qsizetype n = 0; n < t.size(); ++n)
            CeldasListado[std::size_t(n + 1)] = t[n];
        if (m_p.lineas > 2)
            for (std::size_t n = 0; n < m_auxiliares.size(); ++n)
                CeldasListado[PrimeraAuxiliar() + n] = m_auxiliares[n].nombre;
    }
    std::size_t PrimeraAuxiliar() const { return m_clientes ? 28 : 23; }

    bool Maestro(const Parte &p)
    {
        if (!m_pag.lugar())
            return false;
        if (m_clientes && m_p.orden == QLatin1String("V") && m_vendedor != p.vendedor) {
            const bool primero = !m_vendedor.has_value();
            m_vendedor = p.vendedor;
            // The customers without a seller, listed first, have no seller's heading.
            if (!(primero && p.vendedor.isEmpty()) &&
                !(m_pag.linea(QString()) &&
                  m_pag.linea(QStringLiteral("Vendedor = ") + p.vendedor + QStringLiteral(" - ") +
                              p.apeyNom) &&
                  m_pag.linea(QString())))
                return false;
        }
        const auto celdas = [](std::size_t desde, std::initializer_list<CeldaListado> c) {
            for (const CeldaListado &x : c)
                CeldasListado[desde++] = x;
        };
        const int dec = DatosGenerales.DecimalImporte;
        const QString descuento = RutinasImpresion::FormateoImporte(2, p.descuento, 6, 0, true);
        QString linea1, linea2;
        if (m_clientes) {
            linea1 = p.numero + u' ' + CompletoEspacios(p.nombre, 30) + u' ' +
                     CompletoEspacios(p.direccion, 30) + u' ' + CompletoEspacios(p.localidad, 14) +
                     u' ' + p.postal + u' ' + p.provincia + u' ' + p.impuesto + u' ' + p.cuit +
                     u' ' + p.ingresos;
            celdas(1, {Texto(p.numero), Texto(p.nombre), Texto(p.direccion), Texto(p.localidad),
                       Texto(p.postal), Texto(p.provincia), Texto(p.impuesto), Texto(p.cuit),
                       Texto(p.ingresos)});
            if (m_p.lineas > 1) {
                linea2 =
                    QString(8, u' ') + Fecha(p.credito) + u' ' +
                    RutinasImpresion::FormateoImporte(qint16(dec), p.importeCredito, 14, 0, true) +
                    u' ' + p.telefonos.left(18) + u' ' + p.vendedor + u' ' + p.codFact + u' ' +
                    p.moneda + u' ' + p.condicion + u' ' + p.lista + u' ' + descuento + u' ' +
                    p.transporte + u' ' + p.copiasFact + u' ' + p.copiasRem + u' ' +
                    Fecha(p.ultima) + u' ' + Fecha(p.inhabilitado) + u' ' + p.imputacML +
                    QStringLiteral("  ") + p.imputacME;
                celdas(10, {Texto(Fecha(p.credito)), Cifra(p.importeCredito, dec),
                            Cifra(p.saldo, dec), Texto(p.telefonos), Texto(p.vendedor),
                            Texto(p.apeyNom), Texto(p.codFact), Texto(p.moneda), Texto(p.condicion),
                            Texto(p.lista), Cifra(p.descuento, 2), Texto(p.transporte),
                            Texto(p.copiasFact), Texto(p.copiasRem), Texto(Fecha(p.ultima)),
                            Texto(Fecha(p.inhabilitado)), Texto(p.imputacML), Texto(p.imputacME)});
            }
        } else {
            linea1 = p.numero + u' ' + CompletoEspacios(p.nombre, 30) + u' ' +
                     CompletoEspacios(p.direccion, 30) + u' ' + CompletoEspacios(p.localidad, 17) +
                     u' ' + p.postal + u' ' + p.provincia + u' ' + p.agrupa +
                     QStringLiteral("    ") + p.telefonos;
            celdas(1, {Texto(p.numero), Texto(p.nombre), Texto(p.direccion), Texto(p.localidad),
                       Texto(p.postal), Texto(p.provincia), Texto(p.agrupa), Texto(p.telefonos)});
            if (m_p.lineas > 1) {
                linea2 = QString(8, u' ') + p.impuesto + u' ' + p.cuit + u' ' + p.ingresos + u' ' +
                         p.codFact + u' ' + p.condicion + u' ' + descuento + u' ' + p.transporte +
                         u' ' + Fecha(p.ultima) + u' ' + p.imputacML + QStringLiteral("    ") +
                         p.imputacME + QString(6, u' ') + p.constancia + QString(6, u' ') +
                         p.retIva + QString(5, u' ') + p.retGan;
                celdas(9, {Texto(p.impuesto), Texto(p.cuit), Texto(p.ingresos), Texto(p.codFact),
                           Texto(p.condicion), Cifra(p.descuento, 2), Texto(p.transporte),
                           Texto(Fecha(p.ultima)), Texto(p.imputacML), Texto(p.imputacME),
                           Texto(p.constancia), Texto(p.retIva), Texto(p.retGan)});
            }
        }
        QString linea3;
        if (m_p.lineas > 2) {
            linea3 = QString(8, u' ');
            std::size_t celda = PrimeraAuxiliar();
            for (std::size_t n = 0; n < m_auxiliares.size(); ++n) {
                const Auxiliar &a = m_auxiliares[n];
                const QString &v = p.auxiliares[n];
                const int w = Ancho(a) + 1;
                if (a.tipo == u'N') {
                    linea3 += RutinasImpresion::FormateoImporte(qint16(a.decimales), v.toDouble(),
                                                                16, 0, true)
                                  .rightJustified(w);
                    CeldasListado[celda++] = QStringLiteral("#") + v;
                } else {
                    const QString texto = a.tipo == u'F' && v.size() == 8
                                              ? v.left(2) + u'/' + v.mid(2, 2) + u'/' + v.mid(4)
                                              : v;
                    linea3 += texto.leftJustified(w);
                    CeldasListado[celda++] = Texto(texto);
                }
            }
        }
        if (!m_pag.linea(linea1))
            return false;
        for (const QString &l : {linea2, linea3})
            if (!l.isEmpty() && !m_pag.linea(l))
                return false;
        return true;
    }

    bool Etiqueta(const Parte &p)
    {
        if (m_pendientes.size() == 2 && !Par())
            return false;
        QString provincia, funcion;
        RutinasSarvel::LeoProvincia(p.provincia, provincia, funcion);
        m_pendientes.push_back({QStringLiteral("Sr(es): ") + p.numero.trimmed(), p.nombre.trimmed(),
                                p.direccion.trimmed(),
                                QStringLiteral("(") + p.postal.trimmed() + QStringLiteral(") - ") +
                                    p.localidad.trimmed(),
                                provincia.trimmed()});
        return true;
    }
    // The labels waiting, side by side: the left one in the first 37 columns, the names cut to
    // 34 in the text but whole in the cells, then the blank lines of the format.
    bool Par()
    {
        const std::array<QString, 5> izquierda = m_pendientes[0];
        const std::array<QString, 5> derecha =
            m_pendientes.size() > 1 ? m_pendientes[1] : std::array<QString, 5>{};
        m_pendientes.clear();
        if (m_r.LineaActual >= m_r.Lineas && !m_pag.lugar(true))
            return false;
        for (std::size_t n = 0; n < 5; ++n) {
            const int corte = n == 1 ? 34 : 37;
            CeldasListado[1] = Texto(izquierda[n]);
            CeldasListado[3] = Texto(derecha[n]);
            if (!m_pag.linea(izquierda[n].left(corte).leftJustified(37, u' ', true) +
                             derecha[n].left(corte)))
                return false;
        }
        for (int n = 0; n < (m_p.formato == QLatin1String("2") ? 4 : 1); ++n) {
            CeldasListado[1] = QStringLiteral("$");
            if (!m_pag.linea(QString()))
                return false;
        }
        return true;
    }
};

} // namespace

std::vector<Auxiliar> LeoDefinicionesAuxiliares(const QString &modo)
{
    std::vector<Auxiliar> campos;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("FUNCION"), QStringLiteral("SI511") + modo);
    for (; rst.Abierto() && !rst.Eof() && campos.size() < 4; rst.MoveNext()) {
        const QString f = rst.Texto(QStringLiteral("FUNCION")).leftJustified(100);
        Auxiliar a;
        a.nombre = f.left(14).trimmed();
        a.tipo = f.at(20);
        a.largo = a.tipo == u'F' ? 8 : f.mid(21, 2).trimmed().toInt();
        a.decimales = f.mid(23, 1).trimmed().toInt();
        campos.push_back(a);
    }
    return campos;
}

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    return Corrida(r, p, cancelo).Corro();
}

QString FormatoEtiquetas()
{
    const QString f = RutinasPemrin::LeoFuncionTablas(kFormato).mid(kPosicionFormato - 1, 1);
    return f == QLatin1String("2") ? f : QStringLiteral("1");
}

bool GuardoFormatoEtiquetas(const QString &formato)
{
    return RutinasPemrin::GraboPosicionTablas(kFormato, kPosicionFormato, formato.left(1));
}

} // namespace ListadoProvCli
