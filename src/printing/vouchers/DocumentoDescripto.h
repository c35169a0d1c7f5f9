#pragma once

#include "CorridaComprobante.h"

#include <QList>
#include <QString>

#include <map>
#include <utility>
#include <vector>

// A document that prints through the one run with nothing of its own but its description: the
// copy rows of its code and a table of what each field slot of its header, items and foot
// holds. Its sheets carry the sums of the item numbers it names under "Transporte".
namespace CorridaComprobante {

// The values of a section's slots, by slot.
struct CamposSeccion
{
    std::map<int, QString> textos;
    std::map<int, double> numeros;
};

struct DescripcionDocumento
{
    CopiasDocumento copias;
    QString titulo;
    CamposSeccion cabecera;
    std::vector<CamposSeccion> items;
    CamposSeccion pie;
    int textoHoja = 0;            // the header's text slot of "Hoja n de m.", 0 for none
    QList<int> textosTransporte;  // the item text slots that read "Transporte"
    QList<int> numerosTransporte; // the item number slots whose sums the carried line shows
    QString archivoPdf;           // the PDF's name, empty for the output's own
    QString destinatarios;        // the mail of each output and of the copies for mail
};

class DocumentoDescripto final : public Documento
{
public:
    explicit DocumentoDescripto(DescripcionDocumento descripcion) : m_d(std::move(descripcion)) {}

    CopiasDocumento Copias() const override { return m_d.copias; }
    QString Titulo() const override { return m_d.titulo; }
    void PreparoSalida(const FilaCopia &fila, RegistroListado &r) override;
    void EmpiezoCopia(const FilaCopia &) override { m_sumas.clear(); }
    void CamposCabecera(const Hoja &hoja, QStringList &textos, QList<double> &numeros) override;
    int CantidadItems() const override { return int(m_d.items.size()); }
    void CamposItem(int item, QStringList &textos, QList<double> &numeros) override;
    void AcumuloItem(int item, const QList<double> &numeros) override;
    void CamposTransporte(QStringList &textos, QList<double> &numeros) override;
    void CamposPie(QStringList &textos, QList<double> &numeros) override;

private:
    DescripcionDocumento m_d;
    std::map<int, double> m_sumas;
};

} // namespace CorridaComprobante
