#pragma once

#include "RegistroFijo.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class ArchivosDeSalida;
class ControlSoporte;
class QIODevice;
class ResumenArchivos;

// The sales-side files the firm hands the tax offices from the customer account, apart from the
// window that asks for them: the vouchers of a period read and prepared once, and one writer per
// file. Every record is written through its layout table, so a value wider than its field
// refuses the voucher it came from instead of being cut.
namespace SoporteClientes {

// A voucher's amounts in local currency, and its exchange rate.
struct Importes
{
    double total = 0;
    double gravado = 0;
    double noGravado = 0;
    double iva = 0;
    double ivaNoInscripto = 0;
    double percepcionIB = 0;
    double percepcionIva = 0;
    double cotizacion = 0;
};

// A gross-income perception of a voucher in one jurisdiction.
struct PercepcionIngresosBrutos
{
    double importe = 0;
    double alicuota = 0; // in percent
    QString situacion;   // the customer's gross-income situation
};

// The voucher a credit note was applied to, from the customer ledger.
struct Aplicado
{
    QString nroReal;
    QString letra;
    QDate emision;
    QString funcion; // its voucher code's row
    // Córdoba: the applied voucher's perception in the jurisdiction, when it has one.
    std::optional<double> percepcion;
};

// A voucher of the customer account as the selection gives it, with the coded-table rows it
// needs: its voucher code's, its customer's document kind's and its tax condition's.
struct Comprobante
{
    QString cliente;
    QString nroInterno;
    QString codigo;
    QDate emision;
    QString nroReal;
    QString monedaOrigen;
    QString letra;
    QString razonSocial; // the voucher's own, for an occasional customer
    QString cuit;        // the voucher's own
    Importes importes;
    QString ingresosBrutos; // the voucher's gross-income number
    PercepcionIngresosBrutos percepcion;
    // A Capital Federal or Córdoba credit note's, when it was applied.
    std::optional<Aplicado> aplicado;
    bool anulado = false;
    QString numeroCliente;
    QString razonSocialCliente;
    QString cuitCliente;
    QString ingresosBrutosCliente;
    QString direccion;
    QString localidad;
    QString codPostal;
    QString provinciaAfip;     // the tax authority's code of the customer's province
    QString provinciaConvenio; // Córdoba's: the multilateral agreement's code of it
    QString funcion;           // the voucher code's row
    QString funcionDocumento;  // the row of the customer's document kind
    QString funcionCondicion;  // the row of the customer's tax condition
};

// The voucher prepared for the files.
struct Fila
{
    QString cliente; // 7
    bool ocasional = false;
    QString cuit;   // 11 digits
    QString nombre; // the identity's name
    QString numero; // 12: branch 4 and number 8
    QString sucursal;
    QString clase;          // "FC", "NC", "ND", "RC" ...
    QString libros;         // "S" when the voucher goes to the books
    QString signo;          // the sign character: "-", "+" or blank
    int factor = 1;         // -1 for "-"
    QString documento;      // the tax authority's document type
    QString condicion;      // 2
    QString ingresosBrutos; // the voucher's, else the customer's but for an occasional one
    double alicuota = 0;    // the perception's rate
};

Fila PreparoFila(const Comprobante &c);

// Whether the voucher goes to the IVA and perception files: not of branch 8888, in the books,
// not a receipt and with a sign.
bool Incluido(const Fila &f);
// Whether the VAT files leave the voucher out only for its code not being marked for the VAT
// book, when it is of the branches given (none: every branch).
bool FueraDelLibro(const Fila &f, const QStringList &sucursales);

// The record layouts.
const RegistroFijo::Tabla &TablaCabeceraIvaVentas();
const RegistroFijo::Tabla &TablaDetalleIvaVentas();
const RegistroFijo::Tabla &TablaCierreIvaVentas();
const RegistroFijo::Tabla &TablaAuditoria();
const RegistroFijo::Tabla &TablaPercepcionesIva();
const RegistroFijo::Tabla &TablaSujetosIva();

// What the run asks for.
struct Pedido
{
    QDate desde;
    QDate hasta;
    QString carpeta;                       // with its final separator
    QStringList sucursales;                // the branches of the IVA sales file
    QString regimen;                       // 3 digits
    QString concepto;                      // Chaco's activity concept
    QDateTime solicitud;                   // when the run was asked for
    QString titulo;                        // the window's caption, the title of the messages
    QChar marcaDecimal = QLatin1Char(','); // the company's: FormaPlana::MarcaDecimalEmpresa
    // The control listing the writers list each record on and end with their totals; none when
    // null. A line it refuses ends the run as cancelled.
    ControlSoporte *control = nullptr;
};

// The company's data the files carry.
struct Empresa
{
    QString cuit;     // 11 digits
    QString nombre;   // 30
    QString sucursal; // 4
    int decimales = 2;
};

// The open company's, from its general data.
Empresa EmpresaActual();

enum class Seleccion {
    Todos,               // annulled ones included
    PercepcionIva,       // those with an IVA perception and a sign
    PercepcionIB,        // the live ones with a gross-income perception in the jurisdiction
    PercepcionIBConCeros // the same, perceptions of 0 too
};

// The vouchers a run writes, walked once in their order: a list given, or the period's
// selection, read forward as the run writes it, each voucher let go once it has been written, so
// a run of a million vouchers needs no more memory than one of a hundred.
class Comprobantes
{
public:
    Comprobantes(std::vector<Comprobante> lista) : m_lista(std::move(lista)) {}
    Comprobantes(std::initializer_list<Comprobante> lista) : m_lista(lista) {}
    // The vouchers of the period in issue date, code, letter and number order; Córdoba's ("CB")
    // in number, issue date, code and internal number order.
    static Comprobantes DelPeriodo(const QDate &desde, const QDate &hasta,
                                   Seleccion seleccion = Seleccion::Todos,
                                   const QString &jurisdiccion = {});

    // How many the walk gives; the selection's are counted by a statement of their own.
    qint32 Cuento() const;
    // Each one to `paso`, in order, until it answers false. False then, or when the database
    // failed to give the rest of them (the reading has told so).
    bool Recorro(const std::function<bool(const Comprobante &)> &paso) const;

private:
    Comprobantes() = default;

    std::optional<std::vector<Comprobante>> m_lista;
    QDate m_desde;
    QDate m_hasta;
    Seleccion m_seleccion = Seleccion::Todos;
    QString m_jurisdiccion;
};

// A writer of one file of the run and the records it wrote.
class Escritor
{
public:
    Escritor(QIODevice &archivo, const Pedido &pedido, const Empresa &empresa)
        : m_archivo(archivo), m_pedido(pedido), m_empresa(empresa)
    {
    }
    qint32 Registros() const { return m_registros; }

protected:
    QIODevice &m_archivo;
    const Pedido &m_pedido;
    const Empresa &m_empresa;
    qint32 m_registros = 0;
    double m_total = 0; // the amount the control listing totals
};

// The IVA sales file: a header, the vouchers of the chosen branches and a trailer, after what
// the file already held; nothing is added when no voucher was written.
class IvaVentas final : public Escritor
{
public:
    using Escritor::Escritor;
    // False, with the reason naming the voucher, when one of its values does not fit.
    bool Escribo(const Comprobante &c, const Fila &f, QString *motivo);
    bool Termino(QString *motivo);
};

// The fiscal audit file: one record per voucher.
class Auditoria final : public Escritor
{
public:
    using Escritor::Escritor;
    bool Escribo(const Comprobante &c, const Fila &f, QString *motivo);
};

// A writer of two files of the run and the records it wrote in each.
class DosArchivos
{
public:
    DosArchivos(QIODevice &primero, QIODevice &segundo, const Pedido &pedido)
        : m_primero(primero), m_segundo(segundo), m_pedido(pedido)
    {
    }
    qint32 Registros() const { return m_registros; }
    qint32 RegistrosSegundo() const { return m_registrosSegundo; }

protected:
    QIODevice &m_primero;
    QIODevice &m_segundo;
    const Pedido &m_pedido;
    qint32 m_registros = 0;
    qint32 m_registrosSegundo = 0;
    double m_total = 0; // the amount the control listing totals
};

// The IVA perceptions file and its subjects file: one record in each per voucher.
class PercepcionesIva final : public DosArchivos
{
public:
    using DosArchivos::DosArchivos;
    bool Escribo(const Comprobante &c, const Fila &f, QString *motivo);
    // The control listing's totals; false when the listing ends the run.
    bool Termino(QString *motivo);
};

// The text that describes the audit file, its 35 lines.
QStringList EspecificacionesAuditoria(const QDateTime &creacion, qint32 registros);

// Called once per voucher: false stops the run as cancelled.
using Avance = std::function<bool(int hecho, int total)>;

enum class Resultado { Hecho, Cancelado, Fallido };

// The type "A" and "F" runs: the files of the run named together at the end, or none when the
// run is cancelled or fails (a refused voucher is shown under the window's title).
Resultado GeneroIvaVentas(const Pedido &pedido, const Empresa &empresa,
                          const Comprobantes &comprobantes, ArchivosDeSalida &archivos,
                          ResumenArchivos &resumen, const Avance &avance);
Resultado GeneroAuditoria(const Pedido &pedido, const Empresa &empresa,
                          const Comprobantes &comprobantes, ArchivosDeSalida &archivos,
                          ResumenArchivos &resumen, const Avance &avance);
// The type "I" run: "RG41" + the from-date's month + "V5.DAT" and + "DC.DAT".
Resultado GeneroPercepcionesIva(const Pedido &pedido, const Comprobantes &comprobantes,
                                ArchivosDeSalida &archivos, ResumenArchivos &resumen,
                                const Avance &avance);

// The gross-income perceptions files of Buenos Aires, Chaco, Santa Fe and Corrientes (Corrientes
// leaves credit notes out); a voucher whose rate is 0 is shown and left out, and the run goes on.
// Buenos Aires' amounts are plain numbers under the company's decimal mark.
enum class JurisdiccionPercepcion { BuenosAires, Chaco, SantaFe, Corrientes };

const RegistroFijo::Tabla &TablaPercepcionesIB(JurisdiccionPercepcion jurisdiccion);

class PercepcionesIB final : public Escritor
{
public:
    PercepcionesIB(QIODevice &archivo, JurisdiccionPercepcion jurisdiccion, const Pedido &pedido,
                   const Empresa &empresa);
    bool Escribo(const Comprobante &c, const Fila &f, QString *motivo);
    bool Termino(QString *motivo);

private:
    JurisdiccionPercepcion m_jurisdiccion;
};

Resultado GeneroPercepcionesIB(const Pedido &pedido, JurisdiccionPercepcion jurisdiccion,
                               const Empresa &empresa, const Comprobantes &comprobantes,
                               ArchivosDeSalida &archivos, ResumenArchivos &resumen,
                               const Avance &avance);

// Capital Federal's files: the perceptions of invoices and debit notes, and the credit notes
// whose applied voucher is of the period.
const RegistroFijo::Tabla &TablaCapital();
const RegistroFijo::Tabla &TablaCapitalNotas();

// The vouchers' file first, the notes' second.
class PercepcionesCapital final : public DosArchivos
{
public:
    using DosArchivos::DosArchivos;
    bool Escribo(const Comprobante &c, const Fila &f, QString *motivo);
    bool Termino(QString *motivo);

private:
    bool escriboNota(const Comprobante &c, const Fila &f, QString *motivo);
};

Resultado GeneroPercepcionesCapital(const Pedido &pedido, const Comprobantes &comprobantes,
                                    ArchivosDeSalida &archivos, ResumenArchivos &resumen,
                                    const Avance &avance);

// Córdoba's files: the register of the customers perceived, one line per customer however its
// vouchers lie in number order, and the perceptions, two lines per voucher: "04" and "02", or a
// credit note's "05" and "06" with the voucher it was applied to. A rate of 0 is taken, the
// base then being the taxed and untaxed amounts.
enum class LineaCordoba { Percepcion, Comprobante, Nota, Aplicacion };

const RegistroFijo::Tabla &TablaCordobaPadron();
const RegistroFijo::Tabla &TablaCordoba(LineaCordoba linea);

// The register first, the perceptions second.
class PercepcionesCordoba final : public DosArchivos
{
public:
    using DosArchivos::DosArchivos;
    bool Escribo(const Comprobante &c, const Fila &f, QString *motivo);
    bool Termino(QString *motivo);

private:
    bool registro(const Comprobante &c, const Fila &f, QString *razon);
    bool lineas(const Comprobante &c, const Fila &f, QString *razon);
    bool listado(const Comprobante &c, const Fila &f);

    QSet<QString> m_clientes; // those already in the register
};

Resultado GeneroPercepcionesCordoba(const Pedido &pedido, const Comprobantes &comprobantes,
                                    ArchivosDeSalida &archivos, ResumenArchivos &resumen,
                                    const Avance &avance);

// A customer perceived in the period, once per voucher CUIT and gross-income number (and, in
// San Luis, situation).
struct Percibido
{
    QString cuit; // the voucher's
    QString ingresosBrutos;
    QString razonSocial;
    QString direccion;
    QString localidad;
    QString codPostal;
    QString documento; // Tucumán: the tax authority's document type
    QString situacion; // San Luis: the customer's gross-income situation
    QString provincia; // the province's name
};

// San Luis' and Tucumán's registers of the customers perceived and their monthly perceptions
// files, whose vouchers may have a rate of 0.
enum class JurisdiccionPadron { SanLuis, Tucuman };

const RegistroFijo::Tabla &TablaSanLuisPadron();
const RegistroFijo::Tabla &TablaSanLuisDatos();
const RegistroFijo::Tabla &TablaTucumanPadron();
const RegistroFijo::Tabla &TablaTucumanDatos();
std::vector<Percibido> LeoPadron(const QDate &desde, const QDate &hasta,
                                 JurisdiccionPadron jurisdiccion);

// The register first, the perceptions second.
class PercepcionesConPadron final : public DosArchivos
{
public:
    PercepcionesConPadron(QIODevice &padron, QIODevice &datos, const Pedido &pedido,
                          JurisdiccionPadron jurisdiccion);
    bool Registro(const Percibido &p, QString *motivo);
    bool Escribo(const Comprobante &c, const Fila &f, QString *motivo);
    bool Termino(QString *motivo);

private:
    JurisdiccionPadron m_jurisdiccion;
};

// The register, then the perceptions; a cancel at any point leaves neither file.
Resultado GeneroPercepcionesConPadron(const Pedido &pedido, JurisdiccionPadron jurisdiccion,
                                      const std::vector<Percibido> &padron,
                                      const Comprobantes &comprobantes, ArchivosDeSalida &archivos,
                                      ResumenArchivos &resumen, const Avance &avance);

// The withholdings customers applied to the firm, one file per kind.
enum class ClaseRetencion { Iva, Suss, Ganancias, CapitalFederal, SantaFe, BuenosAires };

struct Retencion
{
    QDate fecha;
    QString carta; // the certificate
    QString nroOp; // the receipt, when there is no certificate
    QString regimen;
    double importe = 0;
    QString razonSocial;
    QString cuit;
    QString ingresosBrutos;
    double totalComprobante = 0; // Capital Federal's only
};

const RegistroFijo::Tabla &TablaRetenciones(ClaseRetencion clase);
// The file's bare name.
QString ArchivoRetenciones(ClaseRetencion clase);

// The period's withholdings of the kind above 0, in date, certificate, receipt and regime order.
std::vector<Retencion> LeoRetenciones(const QDate &desde, const QDate &hasta, ClaseRetencion clase);

class Retenciones final
{
public:
    Retenciones(QIODevice &archivo, ClaseRetencion clase, const Pedido &pedido);
    bool Escribo(const Retencion &r, QString *motivo);
    bool Termino(QString *motivo);
    qint32 Registros() const { return m_registros; }

private:
    QIODevice &m_archivo;
    ClaseRetencion m_clase;
    const Pedido &m_pedido;
    qint32 m_registros = 0;
    double m_total = 0;
    double m_totalComprobantes = 0; // Capital Federal's
};

// The types "H", "S", "G" and "B" runs.
Resultado GeneroRetenciones(const Pedido &pedido, ClaseRetencion clase,
                            const std::vector<Retencion> &retenciones, ArchivosDeSalida &archivos,
                            ResumenArchivos &resumen, const Avance &avance);

} // namespace SoporteClientes
