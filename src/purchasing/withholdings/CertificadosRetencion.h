#pragma once

#include "LineasCertificado.h"
#include "NumeracionOrdenPago.h"
#include "PosteoOrdenPago.h"
#include "RegistroListado.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct EstadoOrdenPago;

// The withholding certificates of a definitive payment order: the number of each certificate,
// taken once for the order, and its printing in the layout of the country, the
// installation or the tax authority, every copy on the output chosen once for the order.
namespace CertificadosRetencion {

// What the order gives the certificates besides the window's state: the payee as printed, the
// issue date and the order's branch and number.
struct Orden
{
    const EstadoOrdenPago &estado;
    QDate Emision;
    QString Sucursal, Numero; // 4 and 8 digits
    QString CodRetGan;        // the income-tax regime chosen for the order
    QString CodigoMovimiento;
    QString RazonSocial, Direccion, Localidad, CodigoPostal, Cuit, NumeroIB;
    QString Concepto;
    // A certificate printed again from the withholdings register: the register's concept
    // replaces the posting's fixed one, the titles are the register's, and the voucher lines
    // come made from the certificate's rows.
    bool Reemision = false;
    QStringList Comprobantes{};
};

// One certificate as data: its kind, question title, completion rule, number and the lines of
// each copy (from 1).
struct Certificado
{
    QString tipo;
    QString titulo;
    ReglaCopia regla = ReglaCopia::Relleno;
    QString numero;
    std::function<QStringList(int copia)> lineas;
    // The whole certificate prints in the output's compressed font instead of its normal one.
    bool comprimido = false;
    // In Paraguay the number printed is confirmed after the run in the number dialog of this
    // document kind ("CG", "CI"); empty when nothing is confirmed.
    QString confirmacion{};
};

// The tax authority's form of a certificate (income tax, VAT, cereal VAT): the tax's name, its
// regime code, the amount of the voucher that originates the withholding and the amount withheld.
Certificado CartaAFIP(const Orden &orden, const QString &impuesto, const QString &regimen,
                      double monto, double retenido, const QString &numero, const QString &tipo);

// The income-tax certificate in the layout that applies: Peru, the tax authority's form when the
// general data asks for it, the installation KEMA's, or the standard one.
Certificado CertificadoGanancias(const Orden &orden, const QString &numero);

// The VAT certificate: Paraguay's, the tax authority's form when the general data asks for it,
// else the Argentine layout.
Certificado CertificadoIVA(const Orden &orden, const QString &numero);

// The security-services certificate with the month's accumulation.
Certificado CertificadoSeguridad(const Orden &orden, const QString &numero);

// The general contributions certificate with one line per voucher paid that bore them.
Certificado CertificadoSUSS(const Orden &orden, const QString &numero);

// The cleaning-services certificate with one line per voucher paid that bore it.
Certificado CertificadoLimpieza(const Orden &orden, const QString &numero);

// The document name of a certificate, made safe for a file name.
QString NombrePdf(const Orden &orden, const Certificado &c);

// How a certificate's run ended: answered Yes, its output cancelled as it opened, or an abort
// reported while a line printed.
enum class Corrida { Impresa, Cancelada, Abortada };

// One run of a certificate on a copy of the output record chosen for the order; repeated while
// "Impresión Correcta ?" is answered No. A PDF that would be mailed is not: its record is kept
// in `correos` to be mailed by the caller.
Corrida Imprimo(const Orden &orden, const Certificado &c, int copias, const RegistroListado &salida,
                std::vector<RegistroListado> &correos);

struct ReceptorConstruccion;

} // namespace CertificadosRetencion

// The certificates of one definitive order, run before its posting: every number is taken
// first, in the caller's transaction that writes what holds them (the order's pending row),
// then the certificates print; the posting stores the numbers with the withholding rows, an
// order held after a rolled-back posting keeps them for its next attempt, and one let go before
// anything printed gives them back (`Tomados`). Their PDF files are mailed to the supplier only
// once the posting has committed:
//
//     CertificadosOrdenPago certificados(orden, copias, o.cartas);
//     certificados.TomoNumeros();          // with the row that holds them
//     o.cartas = certificados.numeros();
//     certificados.Imprimo(salida);        // the output chosen once, when any copy is asked
//     posting committed: certificados.EnvioCorreos();
class CertificadosOrdenPago final
{
public:
    // `tomados`: the numbers the order holds already; only the missing ones are taken.
    CertificadosOrdenPago(CertificadosRetencion::Orden orden, NumeracionOrdenPago::Copias copias,
                          PosteoOrdenPago::Certificados tomados = {});
    ~CertificadosOrdenPago();
    CertificadosOrdenPago(const CertificadosOrdenPago &) = delete;
    CertificadosOrdenPago &operator=(const CertificadosOrdenPago &) = delete;

    // The number of every certificate the order's withholdings call for, in the order the
    // certificates run: income tax, VAT, construction (element 0 for each partner, then
    // element 1), temporary staff, cleaning, security, contributions, gross income by slot.
    // False when one could not be taken: why is told, or written to `motivo` when given (empty
    // for a failed statement, reported already). What was taken goes with the caller's
    // transaction.
    bool TomoNumeros(QString *motivo = nullptr);
    const PosteoOrdenPago::Certificados &numeros() const { return m_numeros; }
    // Every number the order holds with the numbering row and slot it came from, in the order
    // they were taken, so that an order let go before anything printed gives them back.
    struct NumeroTomado
    {
        QString clave;
        int casilla = 1;
        QString numero;
    };
    std::vector<NumeroTomado> Tomados() const;
    // Whether some certificate asks for a copy, so that the output must be chosen.
    bool PideSalida();
    // Prints every certificate with copies; a Paraguayan number confirmed after its run
    // replaces the one taken in `numeros()`.
    void Imprimo(const RegistroListado &salida);
    // Mails the PDF files the printing left to the order's addresses, once each.
    void EnvioCorreos();

private:
    // A certificate of the order, built only when it prints (a layout may ask the user), with
    // its copies, the number it carries and whether it is one of the construction run.
    struct Pendiente
    {
        std::function<CertificadosRetencion::Certificado()> armo;
        int copias = 0;
        QString *numero = nullptr;
        bool construccion = false;
    };
    std::vector<Pendiente> certificados();

    CertificadosRetencion::Orden m_orden;
    NumeracionOrdenPago::Copias m_copias;
    PosteoOrdenPago::Certificados m_numeros;
    // The construction certificates of R.G. 2682/09, as their numbers were taken.
    std::vector<CertificadosRetencion::ReceptorConstruccion> m_receptores;
    std::vector<RegistroListado> m_correos;
};
