#pragma once

#include "CorridaComprobante.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <map>

// The fields of a printed credit invoice, whoever prints it: invoicing with the invoice it
// documents, the issue run with the voucher it splits. Each caller gathers the values from its
// own source; the slots they fill, the words of the amount, the authorisation code and the
// blanks of a withholding agent are the same for all.
namespace CamposFacturaCredito {

struct Valores
{
    // The customer.
    QString cliente, razonSocial, direccion, codPostal, localidad, provincia, telefono;
    // The tax identifier, or what stands for it, and the tax condition's name.
    QString cuit, ingresosBrutos, condicionIva;
    QStringList auxiliares;
    // A withholding agent is shown no net amounts and no amount in words.
    bool agenteRetencion = false;

    // The credit invoice: its number without the branch, its dates and its place among the
    // invoice's instalments ("01" of "03").
    QString numero;
    QDate emision, vencimiento;
    QString cuotas, cuota;
    // Its currency and the other one, by name.
    QString moneda, otraMoneda;

    // The invoice it documents: its number as stored, for its authorisation code too.
    QString letra, factura, descripcionFactura, condicionVenta, monedaFactura;
    QDate emisionFactura;

    // N01 to N07, in the credit invoice's currency but the second.
    double total = 0, totalOtraMoneda = 0, cotizacion = 0, importeFactura = 0, importe = 0,
           anticipo = 0, totalRepetido = 0;
};

// What a copy's header reads beside the values: the print widths of the three lines of the
// amount in words (fields 29 to 31) in the header of the copy's format, the name of the
// customer's province and the invoice's printing authorisation with its due date.
struct Leidos
{
    std::array<qint16, 4> anchos{};
    QString provincia;
    QString cai, vencimientoCai;
};
Leidos Leo(const Valores &v, const CorridaComprobante::FilaCopia &fila);

// The header's slots of one copy of `fila`; what it reads beside the values read for it unless
// the caller gives it, read once for the copies it is the same for.
void Lleno(const Valores &v, const CorridaComprobante::FilaCopia &fila, QStringList &textos,
           QList<double> &numeros, const Leidos *leidos = nullptr);

// The customer's fields from its record; false when the customer or its tax condition does not
// exist.
bool LlenoCliente(const QString &numero, Valores &v);

// A credit invoice of a code printed on its own, through the copy rows of the code's print
// group whose flag says they print, with the values it is given.
class Documento final : public CorridaComprobante::DocumentoDeCabecera
{
public:
    // The code's row in the coded table: its description, kind and print group.
    Documento(const QString &filaCodigo, const QString &titulo);

    // Whether the code names a print group.
    bool Imprime() const { return !m_grupo.isEmpty(); }

    Valores valores;

    CorridaComprobante::CopiasDocumento Copias() const override;
    bool Imprime(const CorridaComprobante::FilaCopia &fila) const override;
    QString Titulo() const override { return m_titulo; }
    void CamposCabecera(const CorridaComprobante::Hoja &hoja, QStringList &textos,
                        QList<double> &numeros) override;

private:
    QString m_tipo, m_grupo, m_descripcion, m_titulo;
    // What the headers read, once for the document's prints: the widths of the amount in
    // words by copy format, the province's name by its code, the authorisation by invoice.
    std::map<QString, std::array<qint16, 4>> m_anchos;
    std::map<QString, QString> m_provincias;
    std::map<QString, std::pair<QString, QString>> m_cais;
};

} // namespace CamposFacturaCredito
