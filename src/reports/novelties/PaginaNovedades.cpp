/*
 * Turns the vouchers of a novelties listing into printed lines, export cells and totals. A listing
 * builds its statement with `PeriodoWhere` and `OrdenFechaCodigo`, puts each row's amounts on
 * their sides with `Montos` and hands them to `GruposComprobantes`, which prints through `Pagina`.
 * The groups close when the date or the code changes, so the rows must come in the order of
 * `OrdenFechaCodigo`. Printed lines and totals go through `Pagina::Linea`, which sets the cells in
 * `CeldasListado`, state kept outside the class. A false from a printing method means that the
 * listing must stop, and it is passed up.
 */
#include "PaginaNovedades.h"

#include "DatosGenerales.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelCuentas.h"
#include "RutinasSarvelTiposComprobante.h"

#include <QStringList>

namespace MarcoNovedades {

void Sumo(Cuatro &a, const Cuatro &b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] += b[i];
}

// A debit of 100 local and 5 foreign gives {100, 0, 5, 0}; as a foreign voucher in its own
// currency, {0, 0, 5, 0}.
Cuatro Montos(bool debe, double ml, double me, bool enSuMoneda, bool local)
{
    Cuatro m{};
    m[debe ? 0 : 1] = ml;
    m[debe ? 2 : 3] = me;
    // In its own currency a voucher shows only the amounts of that currency.
    if (enSuMoneda) {
        if (local)
            m[2] = m[3] = 0;
        else
            m[0] = m[1] = 0;
    }
    return m;
}

QString ComprobanteNovedad::Texto(const Recordset &rst, const char *columna)
{
    return rst.Texto(QLatin1String(columna)).trimmed();
}

QDate ComprobanteNovedad::Fecha(const Recordset &rst, const char *columna)
{
    return rst.Fields(QLatin1String(columna)).toDate();
}

double ComprobanteNovedad::Numero(const Recordset &rst, const char *columna)
{
    return rst.Fields(QLatin1String(columna)).toDouble();
}

void ComprobanteNovedad::LeoComprobante(const Recordset &rst)
{
    interno = Texto(rst, "NROINTERNO");
    codigo = Texto(rst, "CODIGO");
    letra = Texto(rst, "LETRA").left(1);
    // The number's printed form depends on the company's country, so this is text to print, not a
    // key to search by.
    numero = RutinasDorsel::FormateoNumeroCorto(Texto(rst, "NROREAL"), DatosGenerales.PAIS);
    emision = Fecha(rst, "FECEMISION");
}

QString ColumnasDe(const QString &tabla, std::initializer_list<const char *> columnas)
{
    QStringList nombres;
    for (const char *c : columnas)
        nombres << tabla + QLatin1Char('.') + QLatin1String(c);
    return nombres.join(QLatin1Char(','));
}

QString PeriodoWhere(const QString &fecha, const QDate &desde, const QDate &hasta,
                     QVariantList &valores)
{
    // The bounds are appended in the order of their two marks, so `valores` must hold nothing for
    // conditions that come later in the statement. Both ends of the period are included.
    valores << desde << hasta;
    return QStringLiteral(" WHERE ") + fecha + QStringLiteral(">=? AND ") + fecha +
           QStringLiteral("<=?");
}

QString OrdenFechaCodigo(bool porFecha, const QString &fecha, const QString &codigo,
                         const QString &tabla, const QString &resto)
{
    // `fecha` and `codigo` go in as given, with their table if they need one; only the letter and
    // number take `tabla`. `resto` must not be empty, or the clause would end in a comma.
    return QStringLiteral(" ORDER BY ") +
           (porFecha ? fecha + QLatin1Char(',') + codigo : codigo + QLatin1Char(',') + fecha) +
           QLatin1Char(',') + tabla + QStringLiteral(".LETRA,") + tabla +
           QStringLiteral(".NROREAL,") + resto;
}

QString Ajustado(const QString &texto, int ancho)
{
    return texto.leftJustified(ancho, QLatin1Char(' '), true);
}

namespace {

QString fecha(const QDate &f, const QString &formato)
{
    // The blanks are counted from the format, which works because each of its characters prints as
    // one: "dd/MM/yy" gives 8. A format such as "d/M/yy" would break the columns.
    return f.isValid() ? f.toString(formato) : QString(formato.size(), QLatin1Char(' '));
}

} // namespace

QString Larga(const QDate &f)
{
    return fecha(f, QStringLiteral("dd/MM/yyyy"));
}

QString Corta(const QDate &f)
{
    return fecha(f, QStringLiteral("dd/MM/yy"));
}

QString Caption(const QString &tipo)
{
    if (tipo == QLatin1String("C"))
        return QStringLiteral("Código-Fecha");
    if (tipo == QLatin1String("I"))
        return QStringLiteral("Imputaciones-Fecha");
    if (tipo == QLatin1String("P"))
        return QStringLiteral("Percepciones Ing.Brutos");
    return QStringLiteral("Fecha-Código");
}

bool PorArea(const QString &orden)
{
    return orden == QLatin1String("M") || orden == QLatin1String("A");
}

bool CuentaPrimero(const QString &orden)
{
    return orden == QLatin1String("I") || orden == QLatin1String("M");
}

QString ClavesImputacion(const QString &orden)
{
    // Each heading covers two keys of 12 with a blank between them.
    return orden == QLatin1String("C")   ? QStringLiteral("Costos       Imputacion  ")
           : orden == QLatin1String("M") ? QStringLiteral("Imputacion   Area Negocio")
           : orden == QLatin1String("A") ? QStringLiteral("Area Negocio Imputacion  ")
                                         : QStringLiteral("Imputacion   Costos      ");
}

bool Balanceadas(const std::vector<LineaImputacion> &lineas)
{
    Cuatro s{};
    for (const LineaImputacion &l : lineas)
        Sumo(s, l.montos);
    const qint16 d = DatosGenerales.DecimalImporte;
    // The difference is rounded before the comparison, since sums of doubles leave remainders: 0.1
    // + 0.2 against 0.3 would otherwise not balance. No lines at all count as balanced.
    return RutinasGenerales::RedondeoDecimales(s[0] - s[1], d) == 0 &&
           RutinasGenerales::RedondeoDecimales(s[2] - s[3], d) == 0;
}

Pagina::Pagina(RegistroListado &r, QString titulo, std::function<void(bool)> encabezado)
    : m_pag(r, std::move(titulo), std::move(encabezado))
{
    // Cells 0 to 20; `Linea` never writes cell 0 and drops what would go past 20.
    CeldasListado.assign(21, QString());
}

QString Pagina::Importe(double v, bool local, int ancho, bool miles)
{
    return RutinasImpresion::FormateoImporte(qint16(local ? DatosGenerales.DecimalImporte : 2), v,
                                             qint16(ancho), miles ? qint16(0) : qint16(-1));
}

QString Pagina::Columnas(const Cuatro &m)
{
    return Importe(m[0], true) + Importe(m[1], true) + Importe(m[2], false) + Importe(m[3], false);
}

bool Pagina::Linea(const QString &texto, const std::vector<CeldaListado> &celdas, bool sinLugar)
{
    // With `sinLugar` the line is printed without asking for room, so the caller accepts that it
    // may not start a new page here.
    if (!sinLugar && !m_pag.lugar())
        return false;
    for (std::size_t i = 0; i < celdas.size() && i + 1 < CeldasListado.size(); ++i)
        CeldasListado[i + 1] = celdas[i];
    return m_pag.linea(texto);
}

bool Pagina::Total(const QString &rotulo, const Cuatro &m, std::size_t celda, bool celdas,
                   bool sinLugar)
{
    std::vector<CeldaListado> c;
    if (celdas) {
        // With `celda` 11 the vector gets 10 places, the label in the first, and the amounts land
        // in cells 11 to 14. `celda` must be at least 2, to leave a place for the label, and at
        // most 17 for the four amounts to fit.
        c.resize(celda - 1);
        c[0] = QStringLiteral("$") + rotulo.trimmed();
        for (double v : m)
            c.push_back(CeldaListado::Numero(v));
    }
    return Linea(Ajustado(rotulo, 83) + Columnas(m), c, sinLugar);
}

bool Pagina::Imputaciones(const std::vector<LineaImputacion> &lineas, bool area, bool blancoFinal)
{
    // A voucher without an entry is no failure: the listing goes on.
    if (lineas.empty())
        return true;
    if (!Linea(QString()))
        return false;
    Cuatro suma{};
    for (const LineaImputacion &l : lineas) {
        // The pieces add up to 83 columns (9+12+1+28+1+12+1+19), the width `Total` gives its
        // label, so the amounts fall under the same columns. The rule and the "TOTAL" line below
        // keep that width too; change them together.
        const QString texto = QString(9, QLatin1Char(' ')) + Ajustado(l.cuenta, 12) +
                              QLatin1Char(' ') + Ajustado(NombreCuenta(l.cuenta), 28) +
                              QLatin1Char(' ') + Ajustado(l.centro, 12) + QLatin1Char(' ') +
                              Ajustado(NombreCentro(l.centro, area), 19) + Columnas(l.montos);
        if (!Linea(texto))
            return false;
        Sumo(suma, l.montos);
    }
    return Linea(QString(80, QLatin1Char(' ')) +
                 QStringLiteral("    =========== =========== =========== ===========")) &&
           Linea(QString(76, QLatin1Char(' ')) + QStringLiteral("TOTAL  ") + Columnas(suma)) &&
           (!blancoFinal || Linea(QString()));
}

QString Pagina::NombreCuenta(const QString &cuenta)
{
    if (cuenta.isEmpty())
        return {};
    const auto hallada = m_cuentas.constFind(cuenta);
    if (hallada != m_cuentas.cend())
        return *hallada;
    // The reader gets a copy, so the name is kept under the code as it was asked for. An empty
    // name is kept as well and not read again.
    QString codigo = cuenta;
    return *m_cuentas.insert(cuenta, RutinasSarvel::LeoCuentaContable(codigo).Nombre.left(30));
}

QString Pagina::NombreCentro(const QString &centro, bool area)
{
    if (centro.isEmpty())
        return {};
    // Areas and centres have separate maps because the same code may exist in both.
    QHash<QString, QString> &nombres = area ? m_areas : m_centros;
    const auto hallado = nombres.constFind(centro);
    if (hallado != nombres.cend())
        return *hallado;
    QString codigo = centro;
    QString nombre;
    if (area)
        RutinasSarvel::LeoAreaNegocio(codigo, nombre, false);
    else
        RutinasSarvel::LeoCentroCostos(codigo, nombre, false);
    return *nombres.insert(centro, nombre.left(30));
}

QString GruposComprobantes::rotuloCodigo() const
{
    return QStringLiteral(" TOTAL CODIGO ") + m_codigo + QLatin1Char(' ') + m_descripcion;
}

QString GruposComprobantes::rotuloFecha() const
{
    return QStringLiteral(" TOTAL FECHA ") + m_fecha;
}

// Closes the inner group and, with `exterior`, the outer one after it. The labels come from the
// stored date and code, so it must run before `Entro` replaces them. After a failed line nothing
// more is printed, but the sums are still cleared.
bool GruposComprobantes::cierro(bool exterior)
{
    const auto total = [this](const QString &rotulo, const Cuatro &m) {
        return m_pagina.Total(rotulo, m, m_forma.celda, m_forma.celdas, m_forma.totalSinLugar) &&
               (!m_forma.rayaTrasTotal || m_pagina.Linea(m_pagina.Raya()));
    };
    const bool fecha = m_forma.porFecha;
    bool bien = true;
    if (m_forma.totalInterno)
        bien =
            (!m_forma.rayaInterno || m_pagina.Linea(m_pagina.Raya(), {}, m_forma.totalSinLugar)) &&
            total(fecha ? rotuloCodigo() : rotuloFecha(), m_interno);
    // Cleared even when the total is not printed; otherwise the next group would start with this
    // one's amounts.
    m_interno = {};
    if (exterior) {
        if (bien && m_forma.totalExterno)
            bien = total(fecha ? rotuloFecha() : rotuloCodigo(), m_externo);
        m_externo = {};
    }
    return bien;
}

bool GruposComprobantes::Entro(const QString &fecha, const QString &codigo,
                               const QString &descripcion, const Cuatro &m)
{
    // A change in the outer key closes both groups even if the inner key stays the same. By date:
    // code A 100 and code B 50 on one day, then B 20 on the next, print A 100, B 50, the day's 150
    // and later a general total of 170.
    const bool exterior = m_forma.porFecha ? fecha != m_fecha : codigo != m_codigo;
    const bool cambia = !m_alguno || fecha != m_fecha || codigo != m_codigo;
    // The first voucher has no group before it to close.
    if (m_alguno && cambia && !cierro(exterior))
        return false;
    if (cambia) {
        m_fecha = fecha;
        m_codigo = codigo;
        m_descripcion = descripcion;
    }
    m_alguno = true;
    // Added after the closing, so that the voucher counts in the group it opens and not in the one
    // it ended.
    for (Cuatro *t : {&m_interno, &m_externo, &m_general})
        Sumo(*t, m);
    return true;
}

// To be called once, after the last voucher: the group sums are cleared here, and a second call
// would print them as zeros and repeat the general total.
bool GruposComprobantes::Termino()
{
    if (!m_alguno || !cierro(true))
        return false;
    return m_pagina.Total(QStringLiteral(" TOTAL GENERAL"), m_general, m_forma.celda,
                          m_forma.celdas, m_forma.totalSinLugar) &&
           (!m_forma.rayaTrasTotal || m_pagina.Linea(m_pagina.Raya()));
}

} // namespace MarcoNovedades
