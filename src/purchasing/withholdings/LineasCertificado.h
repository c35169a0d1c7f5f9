#pragma once

#include <QString>

struct RegistroListado;

// The fixed-width pieces of the withholding certificates and the writer that prints their lines
// on an opened listing, counting the lines of each copy and completing the copy by its rule.
namespace LineasCertificado {

// The text blank-padded, or cut, to exactly `ancho` characters.
QString Relleno(const QString &texto, int ancho);
QString Blancos(int cantidad);
// An amount with the general data's decimals, right-aligned in `ancho`; zero prints as zero.
QString Importe(double importe, int ancho = 15);
// The same amount without its leading blanks.
QString ImporteRecortado(double importe);
// A rate with 2 decimals, zero printed.
QString Tasa(double tasa, int ancho);
// The blanks that centre a signer's name (already cut to 20) under the 25-dot run at column 55:
// 54 + (25 - length) / 2, halves to the even number.
int BlancosFirmante(int largo);

} // namespace LineasCertificado

// How a copy is completed after its last line.
enum class ReglaCopia {
    Relleno,         // empty lines up to the certificate length
    RellenoMultiplo, // the count reduced by the length while it exceeds it, then filled up to it
    Pagina,          // the copy is a page of the certificate length, ended after its lines
};

class EscritorCertificado final
{
public:
    // `largo` is the certificate length in lines (36 when 0 or less).
    EscritorCertificado(RegistroListado &r, int largo);

    // Starts a copy: counts from 0 and, for the page rule, makes the page the certificate's.
    void EmpiezoCopia(ReglaCopia regla);
    // Prints one line; false when the output reported an abort.
    bool Linea(const QString &texto);
    // Completes the copy by its rule; false on an abort.
    bool TerminoCopia(ReglaCopia regla);
    int LineasCopia() const { return m_lineas; }
    int Largo() const { return m_largo; }

private:
    bool lineasVacias(int hasta);

    RegistroListado &m_r;
    int m_largo;
    int m_lineas = 0;
};
