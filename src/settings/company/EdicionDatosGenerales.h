#pragma once

#include "GrabacionDatosGenerales.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

// What the general-data editor computes without its window: the rows as read, the code-level
// structures drawn on digit panels, the country rules of its pages, the workstation's settings
// and the suggested branch per voucher code.
namespace EdicionDatosGenerales {

// The general-data rows by their seven-character key, each FUNCION padded to 100 characters.
// A missing row is absent.
std::map<QString, QString> LeoFilas();

// The text of the control's field in the rows read (blanks when the row is missing or short).
QString TextoCampo(const std::map<QString, QString> &filas, const QString &control);

// The voucher codes of a kind whose stock movement (position 22) is `movimiento` (a blank: no
// movement; none: whatever they move), in key order, each "code;name" with the name cut to 15
// characters.
QStringList CodigosDeTipo(const QString &tipo, std::optional<QChar> movimiento);

// A stored one-digit or two-digit value within [minimo, maximo]; anything else, a blank or
// garbled field included, is the minimum.
int DigitoEnRango(const QString &texto, int minimo, int maximo);

// A number of the rows (blanks skipped, "." before the decimals); a garbled one reads 0.
double NumeroDeFila(const QString &texto);

// The branch as stored: the last four characters of "0000" followed by the trimmed text.
QString CompletoSucursal(const QString &texto);
// A folder with its final "/", unless it is empty.
QString CompletoCarpeta(const QString &carpeta);

// One code-level structure: a row of digit panels, pressed where a level ends, the level
// count kept in step with the clicks, and the names of the levels.
class Niveles
{
public:
    explicit Niveles(int digitos);

    // Loads the structure from its row: the count of position 1 and one pressed panel at the
    // running total of each level's digit. A garbled or too long structure loads what fits:
    // the count is the panels actually pressed.
    void Cargo(const QString &funcion);
    // Toggles panel k and moves the count with it.
    void Clic(int k);
    bool Presionado(int k) const { return m_presionados.value(k); }
    int Digitos() const { return static_cast<int>(m_presionados.size()); }
    int Cantidad() const { return m_cantidad; }
    // Name field i (level i + 1) is enabled only below the last level.
    bool NombreHabilitado(int i) const { return i < m_cantidad - 1; }
    QString Nombre(int i) const { return m_nombres.value(i); }
    void setNombre(int i, const QString &nombre);
    // The structure as the writer stores it: the digits of each level, the names.
    GrabacionDatosGenerales::EstructuraNiveles Estructura() const;

private:
    QList<bool> m_presionados;
    int m_cantidad = 0;
    QStringList m_nombres;
};

// The save check of the three structures (articles, customers, suppliers). The seventh
// customer and supplier panels are pressed first when raised (and stay so). On a failure the
// message has been shown and the answer is false.
bool ValidoNiveles(Niveles &articulos, Niveles &clientes, Niveles &proveedores);

// The controls that a country shows, hides or captions otherwise on the editor's pages.
struct ReglasPais
{
    bool retIVAProporcional = false;
    bool opEmi = true;
    bool ingresosBrutos = true;  // frame "Nº de Ingresos Brutos"
    bool agenteRetencion = true; // frame "Nº Agente de Retención Ingresos Brutos"
    bool firmante = true;        // "Firmante Certificados", "Cargo" and their fields
    bool ordenesDePago = true;   // frame "Ordenes de Pago"
    bool representante = false;  // frame "Representante Legal"
    bool llave = false;          // "Llave de Dosificación"
    bool rg2682 = false;
    bool autoimpresor = true;
    QList<int> marcosOcultos; // frames of "Mínimos y Otros" by number
    QString tituloMarco6 = QStringLiteral("Mínimo Facturas RG 615/99");
    QString ayudaMarco6;
    QString tituloIngresosBrutos = QStringLiteral("Nº de Ingresos Brutos");
};
ReglasPais ReglasDe(const QString &pais);

// The next country of the flags (after Chile comes Argentina), by the flags' order.
QString PaisSiguiente(const QString &pais);
QString NombrePais(const QString &pais);

// The workstation's settings of the page "Registro".
struct Puesto
{
    QString directorio;
    int excel = 0;
    int word = 0;
    bool tiempo = false;
    int ultimasEmpresas = 0;
    QString editor;
    QString access;
    bool multiplesInstancias = false;
    bool maximizado = true;
    bool sincronizarFecha = false;
    QString sucursal;
    bool ingresaSucursal = false;
    QString congelaPrecios = QStringLiteral("SC");
    QString congelaCotizacion = QStringLiteral("SC");
    QString valorizacion = QStringLiteral("0");
    QString cantidad = QStringLiteral("0");
    QString puestoVenta;
};

// Reads the settings of this workstation for the company. The branch and the "Ingresa
// Sucursal" flag fall back to the values for every company, then to the company's defaults
// given; a valuation not among `valorizaciones` reads "0".
Puesto LeoPuesto(const QString &empresa, const QString &sucursalEmpresa, bool ingresaEmpresa,
                 const QStringList &valorizaciones);
// Writes them; with `puestoVenta` also "PuestoDeVenta". False when the company-file folder
// read back differs from the one written (a store that refuses writes).
bool GraboPuesto(const QString &empresa, const Puesto &p, bool puestoVenta);
// The message of a store that refused the writes.
QString MensajeRegistroNoGrabado();

// The suggested branch of one voucher code on this workstation (empty: "Según Terminal").
struct SucursalSugerida
{
    QString codigo;
    QString descripcion;
    QString sucursal;
};
// The voucher codes whose kind takes a branch, in key order, then the two certificates in
// Paraguay; one empty row when there is no such code.
QList<SucursalSugerida> ArmoGrilla(const QString &pais);
// The branches of the company (the list of the grid's branch column).
QStringList Sucursales();
void CargoGrilla(const QString &empresa, QList<SucursalSugerida> &filas);
// A branch is written as the key's value "Sucursal"; a blank branch deletes the key.
void GraboGrilla(const QString &empresa, const QList<SucursalSugerida> &filas);

} // namespace EdicionDatosGenerales
