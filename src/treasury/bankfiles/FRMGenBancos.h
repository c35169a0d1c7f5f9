#pragma once

#include "CorridaEnLote.h"
#include "ParametrosBancos.h"
#include "RutinasGeneralesFormularios.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class ResumenArchivos;

class ComboMultiColumna;
class EditFecha;
class EditTexto;
class ListaOpciones;
class QLabel;
class QPushButton;
class QTabWidget;
struct RegistroListado;

namespace Campos {
class Tabla;
}

// "Generación de Soporte para Bancos": the supplier payments of a bank funds account handed to
// the bank as its files, one tab a bank, each keeping its own parameters in the coded table.
// The common controls of every tab are arrays indexed by the tab; the value-code combos by
// their own index.
class FRMGenBancos final : public QDialog, public VentanaConEnter
{
    Q_OBJECT

public:
    explicit FRMGenBancos(QWidget *parent = nullptr);
    ~FRMGenBancos() override;

    // "&Aceptar": the current tab checked, stored and run.
    void Continuar();
    // "&Cancelar": closes the window, or during a run asks to stop it.
    void Cancelar();
    // "A&yuda": the current tab's help.
    void Ayuda();

    EfectoEnter AlEnter(QWidget *control) override;

    QTabWidget *TABDatos() const { return m_pestanias; }
    QPushButton *CMDContinuar() const { return m_continuar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }
    QPushButton *CMDAyuda() const { return m_ayuda; }
    // Any control by its name ("TXTCuenta3", "COMValor10", "OPTTipo").
    QWidget *Control(const QString &nombre) const;
    QLabel *Etiqueta(const QString &nombre) const;

    // The account of the tab: shown by name when it exists, and refused unless it is a bank's.
    bool ValidoCuenta(int indice);
    // The common check of a tab: the value codes chosen and different, the account, the path.
    bool Controles(int normal, int diferido, int cuenta);

protected:
    void reject() override;

private:
    void armo();
    void cargo();
    void cargoPestania(int pestania);
    void tipoFrances();
    void oficinaGalicia();
    bool controlo(int pestania);
    void controloPath(int indice);
    void grabo(int pestania);
    void genero(int pestania, RegistroListado &r, const std::function<bool()> &cancelacion,
                ResumenArchivos &resumen);
    void rechazo(const QString &mensaje, QWidget *foco);
    EditTexto *texto(const QString &nombre) const;
    QString valor(const QString &nombre) const;

    std::unique_ptr<Campos::Tabla> m_campos;
    QTabWidget *m_pestanias;
    QPushButton *m_continuar;
    QPushButton *m_cancelar;
    QPushButton *m_ayuda;
    CorridaEnLote m_corrida;

    std::array<EditTexto *, ParametrosBancos::kPestanias> TXTCuenta{};
    std::array<QLabel *, ParametrosBancos::kPestanias> LBLCuenta{};
    std::array<EditFecha *, ParametrosBancos::kPestanias> TXTFechaD{};
    std::array<EditFecha *, ParametrosBancos::kPestanias> TXTFechaH{};
    std::array<ComboMultiColumna *, ParametrosBancos::kPestanias> COMProceso{};
    std::array<ComboMultiColumna *, 26> COMValor{};
    std::array<EditTexto *, ParametrosBancos::kPestanias> TXTPath{};
};
