#pragma once

#include "ArregloLineas.h"
#include "CorridaComprobante.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <vector>

class ClsClientes;

// The print of a service voucher on the one print run: its code's copy rows of the print-format
// letter (the electronic copies "CE" on an electronic run) for its letter, each on paper as many
// times as the customer's invoice copies and the row ask, or, marked for mail, sent to the
// customer whole; a header, one item block per concept line (at most twenty, the rest of the
// row's item lines blank) and the foot, every amount in the currency the contract prints in.
namespace ImpresionServicios {

inline constexpr int kConceptos = 20;

// One concept line as it prints: its text (placeholders replaced), its VAT rate, its share of
// the second tax line and rate number, and its amount (the net with the taxes not shown apart)
// and untaxed base in local and foreign currency.
struct Renglon
{
    QString texto;
    double tasaIva = 0, tasaNoInscripto = 0;
    int numeroTasa = 0;
    double importeML = 0, importeME = 0;
    double noGravadoML = 0, noGravadoME = 0;
};

// A voucher's amounts in one currency as its foot prints them.
struct Montos
{
    double gravado = 0, noGravado = 0, iva = 0, noInscripto = 0, internos = 0;
    double percepcionIva = 0, total = 0;
};

// Everything a service voucher prints, as the run worked it out.
struct Comprobante
{
    const ClsClientes *cliente = nullptr; // as the run read it
    QString cuenta; // the account holder
    QString codigo, descripcion, tipo, formato, letra;
    QString sucursal; // the branch printed (the run's, even when numbered internally)
    QString numero;   // the internal number: numbering branch and 8 digits
    bool numeroDespues = false; // its printed number is confirmed after the print: none shows
    QDate emision, vencimiento;
    QString condicionVenta; // the sale condition's row
    QString condicionIva;   // the customer's tax row
    QString vendedor, nombreVendedor, referencia, provincia;
    QString monedaOrigen = QStringLiteral("L"), monedaImpresion = QStringLiteral("L");
    double cotizacion = 0;
    std::array<QString, 4> comentarios; // placeholders replaced
    std::vector<Renglon> renglones;
    Montos ml, me;
    ArregloLineas tasasML, tasasME, percepciones;
    QString control; // the tax authority's control text
    bool electronico = false;
    QString cae, motivo;
    QDate vencimientoCae;
    QString hora;
    QString correo; // the customer's address for vouchers ("FE" on an electronic run, else "CO")

    // The number printed: the run's branch and the 8 digits; none while it is to be confirmed.
    QString NumeroImpreso() const { return numeroDespues ? QString() : sucursal + numero.mid(4); }
    bool EnMonedaExtranjera() const { return monedaImpresion == QLatin1String("E"); }
    const Montos &Impresos() const { return EnMonedaExtranjera() ? me : ml; }
    const Montos &Otros() const { return EnMonedaExtranjera() ? ml : me; }
};

// The voucher on the one print run; `conDatos` gives each output the mail data and the name of
// its document.
class DocumentoServicio final : public CorridaComprobante::Documento
{
public:
    DocumentoServicio(const Comprobante &c, bool conDatos) : m_c(c), m_conDatos(conDatos) {}

    CorridaComprobante::CopiasDocumento Copias() const override;
    bool Imprime(const CorridaComprobante::FilaCopia &fila) const override
    {
        return fila.Valorizada();
    }
    QString Titulo() const override;
    void PreparoSalida(const CorridaComprobante::FilaCopia &fila, RegistroListado &r) override;
    int VecesPorCopia(const CorridaComprobante::FilaCopia &) const override;
    QString AvisoFormulario(const CorridaComprobante::FilaCopia &) const override
    {
        return QLatin1Char('\'') + m_c.letra + QLatin1Char('\'');
    }
    void EmpiezoCopia(const CorridaComprobante::FilaCopia &fila) override;
    void CamposCabecera(const CorridaComprobante::Hoja &hoja, QStringList &t,
                        QList<double> &n) override;
    int CantidadItems() const override;
    void CamposItem(int item, QStringList &t, QList<double> &n) override;
    // Every slot prints its whole block, an empty one too.
    QList<int> LineasItem(int, const RutinasDorsel::LineasImpresion &, int maximo) const override;
    void AcumuloItem(int item, const QList<double> &numeros) override;
    void CamposPie(QStringList &t, QList<double> &n) override;

private:
    QString nombreCopia() const;
    QStringList auxiliares() const;
    std::pair<QString, QString> autorizacion() const;
    bool discrimina() const;

    const Comprobante &m_c;
    const bool m_conDatos;
    const CorridaComprobante::FilaCopia *m_fila = nullptr;
    std::array<double, 31> m_sumas{}; // the item amounts summed over the copy
};

} // namespace ImpresionServicios
