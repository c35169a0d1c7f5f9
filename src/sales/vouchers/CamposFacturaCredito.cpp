/*
 * Turns the values of a credit invoice into the numbered text and number slots of its printed
 * header. A caller fills a Valores, through LlenoCliente for the customer's part and from its own
 * source for the rest, and Lleno places them together with what is looked up: line widths,
 * province name and printing authorisation. Documento offers the same path to a print run and
 * keeps those lookups by key, handing them to Lleno so that a known key is not read again.
 */
#include "CamposFacturaCredito.h"

#include "ClsClientes.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasDorselImporteEnLetras.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

namespace CamposFacturaCredito {

namespace {

// A date's five slots from `primero`: the whole date, its day, month and year, its month's name.
void Fecha(const QDate &fecha, QStringList &t, qsizetype primero)
{
    t[primero + 1] = fecha.toString(QStringLiteral("dd"));
    t[primero + 2] = fecha.toString(QStringLiteral("MM"));
    t[primero + 3] = fecha.toString(QStringLiteral("yyyy"));
    // An invalid date gives three empty parts, so this slot is then just "//"; the month's name is
    // not asked for because such a date has month 0.
    t[primero] =
        t[primero + 1] + QLatin1Char('/') + t[primero + 2] + QLatin1Char('/') + t[primero + 3];
    t[primero + 4] = fecha.isValid() ? RutinasGenerales::NombreMes(fecha.month()) : QString();
}

} // namespace

namespace {

std::array<qint16, 4> anchosEnLetras(const CorridaComprobante::FilaCopia &fila)
{
    return RutinasDorsel::AnchosCampos(fila.copia.formato + QLatin1Char('C'),
                                       QStringLiteral("293031"));
}

QString nombreProvincia(const QString &codigo)
{
    QString provincia, funcion;
    RutinasSarvel::LeoProvincia(codigo, provincia, funcion);
    return provincia.trimmed();
}

std::pair<QString, QString> autorizacion(const Valores &v)
{
    std::pair<QString, QString> cai;
    // Number and letter are those of the invoice being documented, while the date passed is the
    // credit invoice's own issue date.
    RutinasDorsel::BuscoCAIComprobante(QStringLiteral("FC"), v.factura, v.letra, cai.first,
                                       cai.second, v.emision, true, DatosGenerales.PAIS);
    return cai;
}

} // namespace

Leidos Leo(const Valores &v, const CorridaComprobante::FilaCopia &fila)
{
    const std::pair<QString, QString> cai = autorizacion(v);
    return {anchosEnLetras(fila), nombreProvincia(v.provincia), cai.first, cai.second};
}

void Lleno(const Valores &v, const CorridaComprobante::FilaCopia &fila, QStringList &t,
           QList<double> &numeros, const Leidos *dados)
{
    const Leidos leidos = dados ? *dados : Leo(v, fila);
    // Both lists start afresh with indexes 0 to 80, so a slot not set below stays empty or zero
    // whatever the previous copy left in it.
    t = QStringList(81);
    numeros = QList<double>(81, 0.0);
    t[0] = DatosGenerales.NombreEmpresa.trimmed();
    t[1] = v.cliente;
    t[2] = v.razonSocial;
    t[3] = v.direccion;
    t[4] = v.codPostal;
    t[5] = v.localidad;
    t[6] = leidos.provincia;
    t[7] = v.telefono;
    t[8] = v.cuit;
    t[9] = v.ingresosBrutos;
    t[10] = v.condicionIva;
    for (int i = 0; i < 4; ++i)
        t[11 + i] = v.auxiliares.value(i);
    t[15] = fila.nombre;
    t[16] = v.numero;
    Fecha(v.emision, t, 17);
    Fecha(v.vencimiento, t, 22);
    t[27] = v.cuotas;
    t[28] = v.cuota;
    t[32] = v.moneda;
    t[33] = v.otraMoneda;
    t[34] = v.letra;
    t[35] = RutinasDorsel::FormateoNumeroComprobante(v.factura, DatosGenerales.PAIS);
    t[36] = v.descripcionFactura;
    t[37] = v.condicionVenta;
    t[38] = v.monedaFactura;
    t[39] = v.emisionFactura.toString(QStringLiteral("dd/MM/yyyy"));
    t[40] = fila.copia.leyenda;

    numeros[1] = v.total;
    numeros[2] = v.totalOtraMoneda;
    numeros[3] = v.cotizacion;
    numeros[4] = v.importeFactura;
    numeros[5] = v.importe;
    numeros[6] = v.anticipo;
    numeros[7] = v.totalRepetido;
    std::array<qint16, 4> anchos = leidos.anchos;
    std::array<QString, 4> palabras;
    RutinasDorsel::ArmoImporteEnLetras(numeros[1], QString(), anchos, palabras, QString());
    for (int i = 0; i < 3; ++i)
        t[29 + i] = palabras[std::size_t(i)];
    // The words were made from numeros[1] just above, so the blanking has to follow them; done
    // earlier, slots 29 to 31 would be filled again. The amounts in numeros[3] to numeros[7] stay.
    if (v.agenteRetencion) {
        numeros[1] = numeros[2] = 0;
        t[29] = t[30] = t[31] = QString();
    }
    t[42] = leidos.cai;
    t[43] = leidos.vencimientoCai;
}

bool LlenoCliente(const QString &numero, Valores &v)
{
    ClsClientes cliente;
    cliente.setConexionActiva(*ConexionGestion);
    if (!cliente.Leer(numero))
        return false;
    // Nothing in v has been touched when the customer is not found. With a missing tax condition
    // the fields are filled all the same and the result is false.
    v.cliente = numero;
    v.razonSocial = cliente.RAZONSOC().trimmed().left(40);
    v.direccion = cliente.DIRECCION().trimmed().left(30);
    v.codPostal = cliente.CODPOSTAL().trimmed().left(5);
    v.localidad = cliente.LOCALIDAD().trimmed().left(20);
    v.provincia = cliente.PROVINCIA().trimmed();
    v.telefono = cliente.TELEFONOS().trimmed();
    const QString condicion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021C") + cliente.IMPUESTO().trimmed());
    v.condicionIva = condicion.left(15).trimmed();
    v.cuit = cliente.Cuit().trimmed().left(15);
    // The fallback reads condicionIva, which therefore has to be set first: a customer without an
    // identifier shows its condition in that slot.
    if (v.cuit.isEmpty())
        v.cuit = v.condicionIva;
    v.ingresosBrutos = cliente.IGRBRT().trimmed().left(15);
    v.auxiliares = QStringList(4);
    RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("C"), cliente, v.auxiliares);
    v.agenteRetencion = cliente.AGENTERET().trimmed() == QLatin1String("S");
    return !condicion.isEmpty();
}

// The row is cut by position: characters 0 to 14 are the description, 15 and 16 the kind, 20 the
// print group. A row shorter than 21 characters gives an empty group, and Imprime() is then false.
Documento::Documento(const QString &filaCodigo, const QString &titulo)
    : m_tipo(filaCodigo.mid(15, 2)), m_grupo(filaCodigo.mid(20, 1).trimmed()),
      m_descripcion(filaCodigo.left(15).trimmed()), m_titulo(titulo)
{
}

CorridaComprobante::CopiasDocumento Documento::Copias() const
{
    return {m_tipo, m_grupo, QStringLiteral("A"), {}, m_descripcion, false};
}

bool Documento::Imprime(const CorridaComprobante::FilaCopia &fila) const
{
    return fila.Valorizada();
}

void Documento::CamposCabecera(const CorridaComprobante::Hoja &hoja, QStringList &textos,
                               QList<double> &numeros)
{
    // The keys come from the current valores, so these may change between prints: a new province
    // or invoice is looked up and the known ones are reused.
    Leidos leidos;
    auto anchos = m_anchos.find(hoja.fila->copia.formato);
    if (anchos == m_anchos.end())
        anchos = m_anchos.emplace(hoja.fila->copia.formato, anchosEnLetras(*hoja.fila)).first;
    leidos.anchos = anchos->second;
    auto provincia = m_provincias.find(valores.provincia);
    if (provincia == m_provincias.end())
        provincia =
            m_provincias.emplace(valores.provincia, nombreProvincia(valores.provincia)).first;
    leidos.provincia = provincia->second;
    // The issue date is part of the key because autorizacion passes it to the search, so the same
    // invoice with another date is searched again.
    const QString factura = valores.factura + QLatin1Char('|') + valores.letra + QLatin1Char('|') +
                            valores.emision.toString(Qt::ISODate);
    auto cai = m_cais.find(factura);
    if (cai == m_cais.end())
        cai = m_cais.emplace(factura, autorizacion(valores)).first;
    leidos.cai = cai->second.first;
    leidos.vencimientoCai = cai->second.second;
    Lleno(valores, *hoja.fila, textos, numeros, &leidos);
}

} // namespace CamposFacturaCredito
