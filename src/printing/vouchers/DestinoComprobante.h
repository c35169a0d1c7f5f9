#pragma once

#include <QString>
#include <QStringList>

#include <vector>

struct RegistroListado;

namespace RutinasDorsel {
struct FormatoComprobante;
}

// A printed line with the printer control strings sent before and after it.
struct LineaImpresa
{
    QString texto, inicio, fin;
};

// Where the lines of one copy of a voucher go: the listing opened for its copy row, each line
// with its format's start and end codes, the lines as a direct printer takes them, or the body
// of a mail.
class DestinoComprobante final
{
public:
    explicit DestinoComprobante(RegistroListado &listado) : m_listado(&listado) {}
    explicit DestinoComprobante(std::vector<LineaImpresa> &impresas) : m_impresas(&impresas) {}
    // A mail body keeps at most `maximo` lines; a negative one keeps them all.
    explicit DestinoComprobante(QStringList &lineas, int maximo = -1)
        : m_lineas(&lineas), m_maximo(maximo)
    {
    }

    // False once the line could not be written (the user cancelled the output).
    bool Linea(const QString &texto, const QString &inicio = {}, const QString &fin = {});
    // The format's background picture under the page, on a printer that draws pages.
    void Fondo(const RutinasDorsel::FormatoComprobante &formato);
    // Whether a line of text (not only blanks) has reached the listing.
    bool Escribio() const { return m_escrita; }

private:
    RegistroListado *m_listado = nullptr;
    std::vector<LineaImpresa> *m_impresas = nullptr;
    QStringList *m_lineas = nullptr;
    int m_maximo = -1;
    bool m_escrita = false;
};
