#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// Single entries of the coded table read by code: each lookup builds its family's key, reads
// FUNCION (padded to 100 characters, 100 blanks when missing), cuts the fields its callers need
// and sets the found flag Encontrado.

// The current voucher code and value code, written by their lookups and read by the documents,
// the numbering and the value movements.
extern QString ComprobanteTipo;
extern int ComprobanteContador;
extern int ComprobanteCopias;
extern QString ValorFuncion;
extern QString ValorLado;
extern QString ValorClase;
extern QString ValorNumeracion;
extern int ValorContador;
extern QString ValorSentido;

namespace RutinasSarvel {

void LeoProvincia(const QString &codigo, QString &nombre, QString &funcion);
void LeoPresentacion(const QString &codigo, QString &nombre, double &unidades, bool mensaje,
                     QString &funcion);
void LeoOrigen(const QString &codigo, QString &nombre, bool mensaje, QString &funcion);
void LeoMarca(const QString &codigo, QString &nombre, bool mensaje, QString &funcion);
void LeoDeposito(const QString &codigo, QString &nombre, bool mensaje, QString &funcion);
void LeoCondicion(const QString &codigo, QString &nombre, QString &marca, bool mensaje,
                  QString &funcion);
// A price list's name (1-15), currency (17) and tax-included flag (19); "Lista " and the code,
// "L" and "N" for a list without a row and for a field its row leaves blank.
void LeoListaPrecios(const QString &lista, QString &nombre, QString &moneda,
                     QString &incluyeImpuestos, bool mensaje, QString &funcion);
void LeoEstadoPedido(const QString &codigo, QString &nombre, QString &marca31, QString &marca32,
                     QString &marca33, QString &marca35, bool mensaje, QString &funcion);
void LeoTransporte(const QString &codigo, QString &nombre, QString &domicilio, QString &localidad,
                   QString &postal, bool mensaje, QString &funcion);
void LeoBanco(const QString &codigo, QString &nombre, QString &cuenta1, QString &cuenta2,
              QString &funcion);
void LeoRetencionIVA(const QString &codigo, double &valor1, double &valor2, QString &regimen,
                     QString &funcion);

struct TasaImpuesto
{
    QString nombre;
    QString tipo;
    QString caracter18;
    QString letras;                // positions 19-23
    std::array<double, 5> tasas{}; // rate 5 is always 0
    double factor = 0;
};
void LeoTasaImpuesto(const QString &codigo, const QString &clase, TasaImpuesto &tasa,
                     QString &funcion);

void LeoCodigoComprobante(const QString &codigo, QString &funcion);
void LeoCodigoValor(const QString &codigo, QString &funcion);
void DescripcionAduana(const QString &codigo, QString &descripcion);

// The tax setup of one code into its slot (1 internal, 2 perceptions, 3 VAT) of the caller's
// arrays: [slot][0] the name and factor, [slot][1..5] the letters and rates (divided by 100).
using NombresImpuesto = std::array<std::array<QString, 6>, 4>;
using FactoresImpuesto = std::array<std::array<double, 6>, 4>;
void LeoImpuesto(const QString &codigo, QString &caracter18, NombresImpuesto &nombres,
                 FactoresImpuesto &factores, bool mensaje, QString &funcion);

// Arrays indexed 1 to 7 (element 0 unused).
void LeoRetencionGanancias(const QString &codigo, std::array<double, 8> &importes,
                           std::array<double, 8> &tasas, double &minimo1, double &minimo2,
                           QString &nombre, QString &letra, QString &regimen, QString &funcion);

// Row n of the caller's arrays; steps 1 to 5 (element 0 unused).
struct RetencionesIIBB
{
    std::vector<std::array<double, 6>> importes;
    std::vector<std::array<double, 6>> tasas;
    std::vector<double> minimo1;
    std::vector<double> minimo2;
    std::vector<QString> marca60;
    std::vector<QString> marca62;
    void aseguro(int fila);
};
void LeoRetencionIIBB(const QString &codigo, RetencionesIIBB &retenciones, int fila,
                      QString &funcion);

void BuscoCotizacionFecha(const QString &fecha, double &cotizacion1, double &cotizacion2,
                          QString &funcion);
// The first rate BuscoCotizacionFecha finds for the day; 0 when there is none.
double PrimeraCotizacionFecha(const QDate &fecha);
void BuscoCotizacionMoneda(const QString &moneda, const QString &fecha, double &cotizacion1,
                           double &cotizacion2, QString &funcion);

// Accounts 0 to 90 of a voucher code (side letter and code); the flag tells whether sub-row
// "02" was read in the last pass.
void LeoImputacionesFondos(const QString &codigo, QStringList &cuentas, bool &conSubfila02);

struct CopiaComprobante
{
    QString nombre;
    QString valorizada;
    QString mail;
    int lineasCabecera = 0;
    int lineasItems = 0;
    int lineasPie = 0;
    int copias = 0;
    QString formato;
    QString impresora;
    QString continuo;
    QString leyenda;
};
CopiaComprobante DesarmoCopiaComprobante(const QString &funcion, const QString &letra);

} // namespace RutinasSarvel
