#include "VentanaDocumento.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "DatosGenerales.h"
#include "RutinasGeneralesNumeros.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace VentanaDocumento {

Campos::Campo Campo(const char *nombre, const char *etiqueta, Campos::Tipo tipo, const char *marco,
                    bool alLado)
{
    return Campos::Campo{.nombre = QString::fromLatin1(nombre),
                         .etiqueta = QString::fromUtf8(etiqueta),
                         .tipo = tipo,
                         .alLado = alLado,
                         .marco = QString::fromUtf8(marco)};
}

Campos::Campo Numero(const char *nombre, const char *etiqueta, const char *mascara, bool alLado)
{
    Campos::Campo c = Campo(nombre, etiqueta, Campos::Tipo::Numero, "", alLado);
    c.mascara = QString::fromLatin1(mascara);
    return c;
}

Campos::Campo Texto(const char *nombre, const char *etiqueta, int largo, bool alLado)
{
    Campos::Campo c = Campo(nombre, etiqueta, Campos::Tipo::Texto, "", alLado);
    c.largo = largo;
    return c;
}

Browse ArmoBrowse(const char *prefijoRango, const char *tercero)
{
    Browse b;
    b.panel = new QWidget;
    b.panel->setObjectName(QStringLiteral("Panel_0"));
    const QByteArray desde = QByteArray(prefijoRango) + "_0";
    const QByteArray hasta = QByteArray(prefijoRango) + "_1";
    b.rango = std::make_unique<Campos::Tabla>(
        b.panel, std::vector<Campos::Campo>{
                     Campo(desde.constData(), "&Desde", Campos::Tipo::Texto, tercero),
                     Campo(hasta.constData(), "&Hasta", Campos::Tipo::Texto, tercero, true),
                     Campo("TXTDesde", "D&esde", Campos::Tipo::Fecha, "Fecha de Emisión", true),
                     Campo("TXTHasta", "H&asta", Campos::Tipo::Fecha, "Fecha de Emisión", true)});
    b.continuar = new QPushButton(QStringLiteral("&Aceptar"));
    b.cancelar = new QPushButton(QStringLiteral("&Cancelar"));
    b.cabezas = new BrowseGrid;
    b.cabezas->setObjectName(QStringLiteral("TablaC"));
    b.items = new BrowseGrid;
    b.items->setObjectName(QStringLiteral("TablaI"));
    b.items->Bloqueo();
    auto *arriba = new QHBoxLayout;
    arriba->addLayout(b.rango->Disposicion(), 1);
    arriba->addLayout(Botonera(b.continuar, b.cancelar));
    auto *todo = new QVBoxLayout(b.panel);
    todo->addLayout(arriba);
    todo->addWidget(b.cabezas, 1);
    todo->addWidget(b.items, 1);
    return b;
}

Totales::Totales(QWidget &pestania, const std::array<const char *, kEtiquetas> &titulos)
{
    auto *rejilla = new QGridLayout(&pestania);
    for (int i = 0; i < kEtiquetas; ++i) {
        QLabel *&titulo = m_titulos[std::size_t(i)];
        QLabel *&valor = m_valores[std::size_t(i)];
        titulo = new QLabel(QString::fromUtf8(titulos[std::size_t(i)]));
        valor = new QLabel;
        valor->setObjectName(QStringLiteral("LBLTotales_") + QString::number(i));
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valor->setMinimumWidth(160);
        rejilla->addWidget(titulo, i, 0);
        rejilla->addWidget(valor, i, 1);
    }
    rejilla->setColumnStretch(2, 1);
    rejilla->setRowStretch(kEtiquetas, 1);
}

void Totales::Oculto(int i) const
{
    m_titulos[std::size_t(i)]->hide();
    m_valores[std::size_t(i)]->hide();
}

void Totales::Muestro(const std::array<double, kEtiquetas> &e, bool extranjera, bool sinItems) const
{
    const QString dos = QStringLiteral("##########,##0.00");
    const QString formato = extranjera ? dos : DatosGenerales.FormatoImportes;
    for (int i = 0; i < kEtiquetas; ++i)
        m_valores[std::size_t(i)]->setText(
            sinItems && e[std::size_t(i)] == 0
                ? QString()
                : RutinasGenerales::FormateoPatron(e[std::size_t(i)],
                                                   i == 10 && !extranjera ? dos : formato));
    const QString local = DatosGenerales.MonedaLocal.trimmed();
    const QString ext = DatosGenerales.MonedaExt.trimmed();
    m_titulos[9]->setText(QStringLiteral("TOTAL ") + (extranjera ? ext : local));
    m_titulos[10]->setText(QStringLiteral("TOTAL ") + (extranjera ? local : ext));
}

} // namespace VentanaDocumento
