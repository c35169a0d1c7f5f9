/*
 * Serves the print run from a fixed table of slot values, copying each section's slots into the
 * lists the run passes. Item numbers are summed as items print, and the carried line shows those
 * sums; `EmpiezoCopia` must clear them before each copy or one copy would carry the totals of the
 * one before.
 */
#include "DocumentoDescripto.h"

#include "RegistroListado.h"

namespace CorridaComprobante {

namespace {

// The lists reach the highest slot the section names.
void lleno(const CamposSeccion &campos, QStringList &textos, QList<double> &numeros)
{
    // The map is ordered, so its last key sizes the list: slots 2 and 7 give eight elements, the
    // unnamed ones empty.
    textos = QStringList(campos.textos.empty() ? 0 : campos.textos.rbegin()->first + 1);
    for (const auto &[slot, texto] : campos.textos)
        textos[slot] = texto;
    numeros = QList<double>(campos.numeros.empty() ? 0 : campos.numeros.rbegin()->first + 1, 0.0);
    for (const auto &[slot, numero] : campos.numeros)
        numeros[slot] = numero;
}

} // namespace

void DocumentoDescripto::PreparoSalida(const FilaCopia &fila, RegistroListado &r)
{
    r.DatosMail[0] = fila.nombre;
    r.MailDestinatarios = m_d.destinatarios;
    if (!m_d.archivoPdf.isEmpty())
        r.PDFArchivo = m_d.archivoPdf;
}

void DocumentoDescripto::CamposCabecera(const Hoja &hoja, QStringList &textos,
                                        QList<double> &numeros)
{
    // Works on a copy, so one sheet's number is not left in the description.
    CamposSeccion cabecera = m_d.cabecera;
    if (m_d.textoHoja > 0)
        cabecera.textos[m_d.textoHoja] = TextoHoja(hoja.numero, hoja.de);
    lleno(cabecera, textos, numeros);
}

void DocumentoDescripto::CamposItem(int item, QStringList &textos, QList<double> &numeros)
{
    lleno(m_d.items[std::size_t(item)], textos, numeros);
}

void DocumentoDescripto::AcumuloItem(int, const QList<double> &numeros)
{
    for (const int slot : m_d.numerosTransporte)
        m_sumas[slot] += numeros.value(slot);
}

void DocumentoDescripto::CamposTransporte(QStringList &textos, QList<double> &numeros)
{
    CamposSeccion transporte;
    for (const int slot : m_d.textosTransporte)
        transporte.textos[slot] = QStringLiteral("Transporte");
    // The sums are read without being reset: items of 10 and 20 carry 30, and a further 5 carries
    // 35.
    for (const int slot : m_d.numerosTransporte)
        transporte.numeros[slot] = m_sumas[slot];
    lleno(transporte, textos, numeros);
}

void DocumentoDescripto::CamposPie(QStringList &textos, QList<double> &numeros)
{
    lleno(m_d.pie, textos, numeros);
}

} // namespace CorridaComprobante
