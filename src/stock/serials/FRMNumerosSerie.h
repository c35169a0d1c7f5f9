#pragma once

#include "ClsArticulo.h"
#include "ClsNroserie.h"
#include "VentanaListaRango.h"

#include <QPair>
#include <QString>

// "Números de Serie": the serial-number register by article range on its list tab, and on its
// record tab a serial's article and number (the header) and its entry and exit data; new, copy,
// modify, delete, images, renumber and view go through `Procesar`, the saves and deletes
// through NumerosSerie.
class FRMNumerosSerie final : public VentanaListaRango
{
    Q_OBJECT

public:
    explicit FRMNumerosSerie(QWidget *parent = nullptr);
    ~FRMNumerosSerie() override;

    // "N", "C", "M", "E", "I", "6" (renumber) and "V", each checked against the user's barred
    // operations of "NS" first.
    void Procesar(const QString &modo) override;
    // True opens both data frames; otherwise the entry and exit frames close as the user's
    // positions 4 and 5 bar them.
    void HabilitarCampos(bool habilitar);
    // Dispatch and lot as the article last validated tracks them.
    void HabilitoDesPar();
    void Listo() override;    // "Ac&eptar" of the list tab: the range applied
    void Continuo() override; // "C&ontinuar": the header of a new serial checked
    void Acepto() override;   // "&Aceptar": the serial saved
    void Cancelo() override;
    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // The lookups of a right click: articles in the range bounds (the grid waits disabled),
    // customers, suppliers and dispatches in their fields.
    void conectoConsultas();
    // A lookup opened with its request while the field waits disabled; its answer.
    bool validoArticulo();
    bool validoParte(bool cliente);
    void limpioCampos();
    void muestroRegistro();
    void menuGrilla() override;
    QPair<QString, QString> actual() const;

    ClsNroserie m_serie;
    ClsArticulo m_articulo;
};
